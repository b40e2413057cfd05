#pragma once

// The five report pickers: frmReport (FROM-TO), frmReportDate (one date shown as a day, a month or a year; it keeps
// its mode across showings), frmReportMonth, frmReportYear and frmReportRange (a day and a nursing shift). Each is
// shown modally through core::ShowWindow under its name (core/Names.h) and leaves its choice in
// core::ReportDateFrom, core::ReportDateTo and core::ReportShift (core/modReportPickerValues.h).

namespace reportmenu {

// Registers the five pickers with core/WindowHooks.h.
void RegisterPickers();

} // namespace reportmenu
