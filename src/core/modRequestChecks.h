#pragma once

// The checks the request windows run before a request row is added, before a request is revoked and while a
// request is saved: duplicate requests, the specimen and STAT defaults of a laboratory exam, the largest quantity of
// an exam, the rate class an exam is priced at, the revoke check and the to-include flag. None of them writes to the
// database. Unless said otherwise a database error is not trapped here: it reaches the calling handler.

#include <QString>

namespace ui {
class OptionGroup;
}

namespace core {

// Specimen of the laboratory exam being requested: "0" none, "" several to choose from, else the one code.
inline QString RequestSpecimen;
// True when the exam being requested has more than one specimen to choose from.
inline bool MultiSpecimen = false;
// The two fixed parts of the pending-duplicate message, set when the chart initialises.
inline QString DupRequestMsgHead;
inline QString DupRequestMsgTail;
// Puts the values above back to their program-start values (empty, False).
inline void ResetRequestCheckValues()
{
    RequestSpecimen.clear();
    MultiSpecimen = false;
    DupRequestMsgHead.clear();
    DupRequestMsgTail.clear();
}

// True (after telling the user) when the visit already has the item requested and pending in that department.
bool IsRequestPending(const QString& idNum, const QString& itemCode, const QString& revenueId);

// True when the item was processed today and the user declined to repeat it.
bool CheckRequestProcessedToday(const QString& idNum, const QString& itemCode, const QString& revenueId);

// The question of both posted-today checks (this one and CheckItemPostedToday): when
// STATION..Nurse_CheckExam_Posted gives a row for the visit, item and department (all trimmed), asks messageHead +
// the row's ProcessDate + "! Do you wish to REPEAT it ?" (critical, Yes and No, "Message "). True when the user
// answers No.
bool DeclinedToRepeatPostedToday(const QString& messageHead, const QString& idNum, const QString& itemCode,
                                 const QString& revenueId);

// The exam's specimen: its description, "None" (no specimen: code "0") or "" (several: code ""). Sets
// RequestSpecimen and MultiSpecimen.
QString GetLabExamSpecimen(const QString& labExamCode, QString& specimenCode);

// Sets the request-details window's Routine (Option1(0)) and STAT (Option1(1)) options from the exam's STAT
// setting, the server's hour and weekday.
void SetLabStatDefault(const QString& labExamCode, ui::OptionGroup& Option1);

// True (after telling the user why) when the request must not be revoked: another station's request, or one
// already revoked or processed. An empty description is replaced by a general wording.
bool CannotRevokeRequest(const QString& requestNum, const QString& description = QString());

// The largest quantity one request row of the exam may carry: MaxQty (1 when empty) for a procedure with open
// quantity, 1 for every other exam and for an exam that is not in the catalogue.
double GetLabExamMaxQty(const QString& examCode);
double GetXrayExamMaxQty(const QString& examCode);
double GetUltraExamMaxQty(const QString& examCode);

// The rate letter the exam is priced at for the visit; patientKind "O" out-patient, "I" in-patient.
QString GetRequestRateClass(const QString& idNum, const QString& patientKind, const QString& roomCode);

// True when the request is marked to include the previous sample. Shows the error box and answers False on a
// database error.
bool IsRequestToInclude(const QString& requestNum);

} // namespace core
