#include "platform/vb/Format.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <vector>

namespace {

struct Case {
    QVariant value;
    const char* pattern;
    const char* expected;
};

void Check(const std::vector<Case>& cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Format(" << c.value.toString().toStdString() << ", \"" << c.pattern
                                        << "\")");
        EXPECT_EQ(vb::Format(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.expected));
    }
}

TEST(VbFormat, NumericPatterns)
{
    Check({
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {3.5, "0", "4"},
        {2.675, "0.00", "2.68"},
        {1.005, "0.00", "1.01"},
        {1234.5, "#,##0.00", "1,234.50"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {-1234567.891, "#,##0.00", "-1,234,567.89"},
        {999.999, "#,##0.00", "1,000.00"},
        {5, "#,##0.00", "5.00"},
        {0, "#,##0.00", "0.00"},
        {123456789, "###,###,##0.00", "123,456,789.00"},
        {1234567890, "###,###,##0.00", "1,234,567,890.00"},
        {12, "0,000", "0,012"},
        {0, "#,##0.00;(#,##0.00);Zero", "Zero"},
        {-5, "#,##0.00;(#,##0.00)", "(5.00)"},
        {5, "#,##0.00;(#,##0.00)", "5.00"},
        {0, "#,##0.00;(#,##0.00)", "0.00"},
        {-5, "0.00;;Zero", "-5.00"},
        {-0.001, "0.00", "0.00"},       // rounds to zero: no "-0.00"
        {-0.001, "0.00;(0.00)", "0.00"},
        {0.001, "0.00;(0.00);Zero", "Zero"},
        {-800, "#,##0.00", "-800.00"},
        {0, "####.##", "."},
        {12, "####.##", "12."},
        {12.5, "####.##", "12.5"},
        {12.345, "####.##", "12.35"},
        {1234567, "####.##", "1234567."},
        {0.5, "####.00", ".50"},
        {12, "####.00", "12.00"},
        {0.5, "###0.00", "0.50"},
        {1234.5, "###0.00", "1234.50"},
        {150.004, "#####.##", "150."},
        {1500.50, "########.##", "1500.5"},
        {33.3333333, "##########.##", "33.33"},
        {12.5, "0.0#", "12.5"},
        {12.567, "0.0#", "12.57"},
        {12, "0.0#", "12.0"},
        {12.5, ".00", "12.50"},
        {7, "00", "07"},
        {123, "00", "123"},
        {5, "#0#", "05"},
        {0, "#", ""},
        {0, "0", "0"},
        {0.5, "0%", "50%"},
        {0.1234, "0.0%", "12.3%"},
        {1234.5, "$#,##0.00", "$1,234.50"},
        {-1234.5, "$#,##0.00", "-$1,234.50"},
        {5, "0 \"pcs\"", "5 pcs"},
        {5, "0\\h", "5h"},
        {1234, "\"Total: \"#,##0", "Total: 1,234"},
        {5, "0.00;(0.00);Nothing", "5.00"}, // letters in a numeric pattern are literal
        {0, "0.00;(0.00);Nothing", "Nothing"},
        {1e20, "#,##0", "100,000,000,000,000,000,000"},
        {0.000001, "0.00", "0.00"},
        {true, "0", "-1"},
        {false, "0.00", "0.00"},
        {QVariant(7), "000", "007"},
        {QVariant(7.5f), "0.00", "7.50"},
    });
}

TEST(VbFormat, TextValues)
{
    Check({
        {QStringLiteral("1,234.50"), "#,##0.00", "1,234.50"},
        {QStringLiteral(" 12.5 "), "####.##", "12.5"},
        {QStringLiteral("abc"), "0.00", "abc"},
        {QStringLiteral(""), "0.00", ""},
        {QStringLiteral("12abc"), "0.00", "12abc"},
        {QStringLiteral("2024-03-07 14:05:09"), "mm/dd/yyyy hh:mm:ss AM/PM", "03/07/2024 02:05:09 PM"},
        {QStringLiteral("9:30 am"), "hh:mm:ss AM/PM", "09:30:00 AM"},
        {QStringLiteral("ON CALL AM"), "hh:mm:ss AM/PM", "ON CALL AM"},
        {QStringLiteral("36526"), "mm/dd/yyyy", "01/01/2000"},
        {QStringLiteral("as is"), "", "as is"},
        {QStringLiteral("01/01/2000"), "0", "36526"},
    });
}

TEST(VbFormat, NullAndEmptyPattern)
{
    Check({
        {QVariant(), "#,##0.00", ""},
        {QVariant(), "mm/dd/yyyy", ""},
        {QVariant(), "", ""},
        {QVariant(), "Currency", ""},
        {QVariant(), "0;-0;0;Nil", "Nil"},
        {QVariant(QDateTime()), "mm/dd/yyyy", ""},
        {QVariant(QMetaType::fromType<double>()), "0.00", ""},
        {1.5, "", "1.5"},
        {-2.0, "", "-2"},
        {true, "", "True"},
        {QVariant(QDateTime(QDate(2024, 3, 7), QTime(14, 5, 9))), "", "3/7/2024 2:05:09 PM"},
    });
}

TEST(VbFormat, NamedFormats)
{
    const QVariant when = QDateTime(QDate(2024, 3, 7), QTime(14, 5, 9));
    Check({
        {1234.5, "General Number", "1234.5"},
        {1234.5, "Currency", "$1,234.50"},
        {-1234.5, "Currency", "($1,234.50)"},
        {0, "currency", "$0.00"},
        {1234.567, "Fixed", "1234.57"},
        {-0.5, "Fixed", "-0.50"},
        {1234.567, "Standard", "1,234.57"},
        {0.1234, "Percent", "12.34%"},
        {0, "Yes/No", "No"},
        {-1, "Yes/No", "Yes"},
        {true, "True/False", "True"},
        {0, "True/False", "False"},
        {2, "On/Off", "On"},
        {when, "General Date", "3/7/2024 2:05:09 PM"},
        {QVariant(QDateTime(QDate(2024, 3, 7), QTime(0, 0))), "General Date", "3/7/2024"},
        {QVariant(QTime(9, 0)), "General Date", "9:00:00 AM"},
        {when, "Long Date", "Thursday, March 07, 2024"},
        {when, "Medium Date", "07-Mar-24"},
        {when, "Short Date", "3/7/2024"},
        {when, "Long Time", "2:05:09 PM"},
        {when, "Medium Time", "02:05 PM"},
        {when, "Short Time", "14:05"},
        {36526.5, "General Date", "1/1/2000 12:00:00 PM"},
        {when, "Fixed", "45358.59"},
    });
}

TEST(VbFormat, DatePatterns)
{
    const QVariant when = QDateTime(QDate(2024, 3, 7), QTime(14, 5, 9));
    const QVariant morning = QDateTime(QDate(2018, 12, 31), QTime(0, 7, 3));
    Check({
        {when, "mm/dd/yyyy", "03/07/2024"},
        {when, "mm/dd/yyyy hh:mm:ss AM/PM", "03/07/2024 02:05:09 PM"},
        {morning, "mm/dd/yyyy hh:mm:ss AM/PM", "12/31/2018 12:07:03 AM"},
        {when, "MM/DD/YYYY hh:mm:ss AM/PM", "03/07/2024 02:05:09 PM"},
        {when, "MM/DD/YYYY HH:MM:SS AM/PM", "03/07/2024 02:05:09 PM"},
        {when, "MM/DD/YYYY", "03/07/2024"},
        {when, "mm/dd/yyyy hh:mm:ss", "03/07/2024 14:05:09"},
        {when, "mm/dd/yyyy ", "03/07/2024 "},
        {when, "hh:mm", "14:05"},
        {when, "hh:mm AM/PM", "02:05 PM"},
        {when, "h:mm am/pm", "2:05 pm"},
        {when, "h:mm A/P", "2:05 P"},
        {morning, "h:mm a/p", "12:07 a"},
        {when, "mm:ss", "05:09"},
        {when, "hh:mm:ss AM/PM", "02:05:09 PM"},
        {when, " hh:mm:ss AM/PM", " 02:05:09 PM"},
        {when, "h:00:00 AM/PM", "2:00:00 PM"},
        {QVariant(QDateTime(QDate(2024, 3, 7), QTime(9, 41))), "h:00:00 AM/PM", "9:00:00 AM"},
        {when, "hh:nn", "14:05"},
        {when, "yyyy/mm/dd", "2024/03/07"},
        {when, "mm/dd/yy", "03/07/24"},
        {QVariant(QDateTime(QDate(2000, 1, 1), QTime(0, 0))), "mm/dd/yy", "01/01/00"},
        {when, "mm.dd.yyyy", "03.07.2024"},
        {when, "MM/yyyy", "03/2024"},
        {when, "yyyy", "2024"},
        {when, "m/d/yy", "3/7/24"},
        {when, "dddd", "Thursday"},
        {when, "ddd dd mmm", "Thu 07 Mar"},
        {when, "mmmm d, yyyy", "March 7, 2024"},
        {when, "dddd, mmmm dd, yyyy", "Thursday, March 07, 2024"},
        {when, "ddddd", "3/7/2024"},
        {when, "y", "67"},
        {when, "q", "1"},
        {when, "w", "5"},
        {when, "ww", "10"},
        {when, "\"Date: \"mm/dd/yyyy", "Date: 03/07/2024"},
        {when, "\\d\\a\\y d", "day 7"},
        {36526, "mm/dd/yyyy", "01/01/2000"},
    });
}

} // namespace
