-- The demo hospital.
INSERT INTO tbHospitalInfo (
    Company, Address1, Bygeneric, MTSServerName, IsNursePrint, PhoneNum, clientname, IsLBDirectCharging, IsXRDirectCharging, IsUSDirectCharging, IsCTDirectCharging, IsHSDirectCharging, IsShowAmount, IsPrintChargeSlip, IsShowERDischargeNotice, IsAllowSupervisorCodeForCancellationOfCharges, IsAllowEntryOfReasonForCancellation, PSIOxygenComputationType, IsAllowERPastHistoryFreeTextTyping, isstat, CashStatRate, AllowZeroOnHand, IsShowSOP, IsListCost, isMarkUp, ISALLOWERREVOKE, isAllowERPostChargesIfCashBasis, isAllowERCashIfPostCharge, isCompanyPrice, isAllowEditAmount, IsMervale, blnRequireRadioReason, ERRevokeOtherStation, IsAllowPostReturnMedicinesInER, AllowZeroMD
) VALUES (
    'Lumira General Hospital', '1200 Harbor View Avenue, Lumira City', 0, '', 0, '(02) 8555-0142', '', 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 0, 0, 1, 0.3, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0
);
