#pragma once

// Short forms for writing the report rows: the parameter sources and one maker per picker.

#include "reportmenu/ReportRows.h"

#include <initializer_list>

namespace reportmenu::build {

inline ReportParam Of(ParamSource source) { return {source, QString(), 0}; }

inline const ReportParam From = Of(ParamSource::DateFrom);
inline const ReportParam To = Of(ParamSource::DateTo);
inline const ReportParam Shift = Of(ParamSource::Shift);
inline const ReportParam FromAsDate = Of(ParamSource::DateFromAsDate);
inline const ReportParam ServerDate = Of(ParamSource::ServerDate);
inline const ReportParam EmployeeCode = Of(ParamSource::EmployeeCode);
inline const ReportParam EmployeeName = Of(ParamSource::EmployeeName);
inline const ReportParam HospitalName = Of(ParamSource::HospitalName);
inline const ReportParam HospitalAddress = Of(ParamSource::HospitalAddress);
inline const ReportParam StationCode = Of(ParamSource::StationCode);
inline const ReportParam ShowAmount = Of(ParamSource::HospShowAmount);
inline const ReportParam ServiceCode = Of(ParamSource::ServiceCode);

inline ReportParam Text(const QString& text) { return {ParamSource::Text, text, 0}; }
inline ReportParam Number(int number) { return {ParamSource::Number, QString(), number}; }

using Params = std::initializer_list<ReportParam>;

inline ReportRow Row(const QString& menu, PickerKind picker, const QString& file, Params params,
                     const QString& title)
{
    ReportRow row;
    row.menu = menu;
    row.picker = picker;
    row.file = file;
    row.params = params;
    row.title = title;
    return row;
}

// No picker: the report at once.
inline ReportRow Direct(const QString& menu, const QString& file, Params params, const QString& title)
{
    return Row(menu, PickerKind::None, file, params, title);
}

// The FROM-TO picker under the caption.
inline ReportRow FromTo(const QString& menu, const QString& caption, const QString& file, Params params,
                        const QString& title)
{
    ReportRow row = Row(menu, PickerKind::FromTo, file, params, title);
    row.caption = caption;
    return row;
}

// The single-date picker set to a day (0), a month (1) or a year (2).
inline ReportRow OneDate(const QString& menu, int mode, const QString& file, Params params, const QString& title)
{
    ReportRow row = Row(menu, PickerKind::SingleDate, file, params, title);
    row.mode = mode;
    return row;
}
inline ReportRow Day(const QString& menu, const QString& file, Params params, const QString& title)
{
    return OneDate(menu, 0, file, params, title);
}
inline ReportRow MonthOfDate(const QString& menu, const QString& file, Params params, const QString& title)
{
    return OneDate(menu, 1, file, params, title);
}
inline ReportRow YearOfDate(const QString& menu, const QString& file, Params params, const QString& title)
{
    return OneDate(menu, 2, file, params, title);
}

// The date-and-shift picker under the caption.
inline ReportRow DateAndShift(const QString& menu, const QString& caption, const QString& file, Params params,
                              const QString& title)
{
    ReportRow row = Row(menu, PickerKind::DateAndShift, file, params, title);
    row.caption = caption;
    return row;
}

// The row serves its menu at the site only.
inline ReportRow AtSite(ReportRow row, const QString& site)
{
    row.site = site;
    return row;
}

// The right tested before anything else, with the refusal shown without it.
inline ReportRow WithRight(ReportRow row, const QString& right, const QString& refusal)
{
    row.right = right;
    row.refusal = refusal;
    return row;
}

} // namespace reportmenu::build
