#pragma once

// The charge slip's reads and writes: one function per statement or procedure, taking the connection and typed rows
// whose members carry the columns' names. The statement texts and the argument orders live in the
// ChargingData_*.cpp files, one per concern; the handlers fill the rows, call, and show the outcome.

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace charging::data {

// ---- The charge window: the visit, posting and printing, the posted list and revoke, the slip counter
// (ChargingData_Post.cpp).

// ---- Item entry: departments, items, prices, quantities, packages (ChargingData_Entry.cpp).

// ---- The dialogs: tank reading, pipe, doctor's fees, mark-ups, discount, CDF (ChargingData_Dialogs.cpp).

// The tank's newest recorded use (INVENTORY..tbCSROxygen) for the oxygen item and tank number (both trimmed).
struct TankReading {
    QString TankNum;
    double InitialR = 0;
    double LastR = 0;
};
std::optional<TankReading> LastTankReading(db::Connection& c, const QString& itemId, const QString& tankNum);

// The active fees of a doctor (Status 1, Amount above 0), by description.
struct DoctorFee {
    QString Description;
    double Amount = 0;
};
std::vector<DoctorFee> ActiveDoctorFees(db::Connection& c, const QString& doctorId);

// The ER mark-up types (STATION..tbERMarkUp).
struct MarkUpType {
    QString MarkupID;
    QString Markup; // the value as stored
    QString Description;
    QString Status;    // "A" active, "I" inactive
    QString Operation; // "*" a fraction of the unit price, "+" an amount added
};
std::vector<MarkUpType> MarkUpTypes(db::Connection& c);                                   // all, by code
std::vector<MarkUpType> MarkUpTypesStartingWith(db::Connection& c, const QString& text); // by description
std::vector<MarkUpType> ActiveMarkUpTypes(db::Connection& c);                             // status "A", by code
std::optional<MarkUpType> SearchERMarkup(db::Connection& c, const QString& code);
// Inserts a type under code "NEW" (the procedure draws its code), else updates the type with that code.
void SaveERMarkupValues(db::Connection& c, const QString& code, const QString& value, const QString& description,
                        const QString& status, const QString& operation);

// The pipe oxygen: the hourly item of section "OX" flagged as open/close, and the visit's open pipe.
struct PipeItem {
    QString Code;
    QString Description;
    double RateA = 0;
};
std::optional<PipeItem> OpenClosePipeItem(db::Connection& c);
struct OpenPipe {
    QString IdNum;
    bool Open = false;
    QDateTime OpeningTime;
};
std::optional<OpenPipe> VisitOpenPipe(db::Connection& c, const QString& idNum);
// STATION..sp_OpenCloseTank: status "0" opens a pipe at the starting time, "1" closes the visit's open pipe with
// its amount.
void OpenCloseTank(db::Connection& c, const QString& stationCode, const QString& hospNum, const QString& idNum,
                   const QString& itemCode, const QString& startingTime, const QString& userId,
                   const QString& amount, const QString& status);

} // namespace charging::data
