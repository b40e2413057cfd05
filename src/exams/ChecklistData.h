#pragma once

// The department checklists' reads of the database: an exam's price at the patient's price class, and the rate of
// a class-"F" patient from the department's own exam table.

#include <QString>

#include <optional>

namespace db {
class Connection;
}

namespace exams::data {

// STATION..Nurse_GetExamAmount with the department code, the price class and the exam code: column Amount of the
// first row as text; nullopt when no row comes back.
std::optional<QString> GetExamAmount(db::Connection& c, const QString& dept, const QString& priceClass,
                                     const QString& code);

// The class-"F" rate (rateF) of the exam in the department's exam table of BUILD_FILE (CT, HS, NU, PT, PA);
// nullopt when the exam is not in the table or the department has no such table.
std::optional<QString> GetClassFRate(db::Connection& c, const QString& dept, const QString& code);
// Whether the department has its own class-"F" rate table.
bool HasClassFRateTable(const QString& dept);

} // namespace exams::data
