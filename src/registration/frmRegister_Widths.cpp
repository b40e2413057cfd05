// The columns the registration window's boxes are saved to: each box takes at most as many characters as its
// column holds on the server (the schema's declared width), so that nothing typed is refused at the save.

#include "registration/frmRegister.h"

#include "core/ColumnWidths.h"

#include <QLineEdit>

#include <utility>

namespace registration {

// Ties the window's edit boxes to the server columns behind them, in one local table that is
// walked once from top to bottom. Each row goes to core::LimitToColumn, which is given the box and
// the full column name; no width is written here, so none has to be kept in step with the schema
// by hand. The table copies the box pointers at the moment of the call, so the boxes must have
// been created before it runs. Nothing is kept afterwards, and a box without a row gets no limit
// from this method.
void frmRegister::LimitBoxesToColumnWidths()
{
    // A row is a box and its column as database..table.column; the loop takes its length from the
    // array, so a new box needs only a new row. The names are plain strings, so the compiler does
    // not catch a misspelt one. Box indexes start at 0 and numbered columns at 1: txtService[0]
    // goes with Service1, txtDoctor[4] with Doctor5. The txtTrauma columns carry no number, so
    // their order matters. Some boxes hold something other than their name suggests: the patient
    // search puts the age in years into txtBirth and the zip code into txtTown, hence Age and
    // ZipCode.
    const std::pair<QLineEdit*, const char16_t*> columns[] = {
        // PATIENT_DATA..tbMaster
        {txtName[0], u"PATIENT_DATA..tbMaster.LastName"},
        {txtName[1], u"PATIENT_DATA..tbMaster.FirstName"},
        {txtName[2], u"PATIENT_DATA..tbMaster.MiddleName"},
        {txtBirth, u"PATIENT_DATA..tbMaster.Age"},
        {txtBirthPlace, u"PATIENT_DATA..tbMaster.BirthPlace"},
        {txtOccupation, u"PATIENT_DATA..tbMaster.Occupation"},
        {txtTelNo, u"PATIENT_DATA..tbMaster.TelNum"},
        {txtCivil, u"PATIENT_DATA..tbMaster.CivilStatus"},
        {txtNationality, u"PATIENT_DATA..tbMaster.Nationality"},
        {txtStreet, u"PATIENT_DATA..tbMaster.HouseStreet"},
        {txtBarangay, u"PATIENT_DATA..tbMaster.Barangay"},
        {txtTown, u"PATIENT_DATA..tbMaster.ZipCode"},
        {txtAccount, u"PATIENT_DATA..tbMaster.AccountNum"},
        {txtEmergencyName, u"PATIENT_DATA..tbMaster.ContactName"},
        {txtEmergencyAddress, u"PATIENT_DATA..tbMaster.ContactAddress"},
        {txtEmergencyTelNo, u"PATIENT_DATA..tbMaster.ContactTelNum"},
        {txtEmergencyReltoPx, u"PATIENT_DATA..tbMaster.ContactRelation"},
        {txtFather, u"PATIENT_DATA..tbMaster.FatherName"},
        {txtFatherAddress, u"PATIENT_DATA..tbMaster.FatherAddress"},
        {txtFatherTelNo, u"PATIENT_DATA..tbMaster.FatherTelNum"},
        {txtMother, u"PATIENT_DATA..tbMaster.MotherName"},
        {txtMotherAddress, u"PATIENT_DATA..tbMaster.MotherAddress"},
        {txtMotherTelNo, u"PATIENT_DATA..tbMaster.MotherTelNum"},
        {txtSpousename, u"PATIENT_DATA..tbMaster.SpouseName"},
        {txtSpouseAddress, u"PATIENT_DATA..tbMaster.SpouseAddress"},
        {txtSpouseTelNo, u"PATIENT_DATA..tbMaster.SpouseTelNum"},
        {txtEmployer, u"PATIENT_DATA..tbMaster.EmployerName"},
        {txtEmployerAddress, u"PATIENT_DATA..tbMaster.EmployerAddress"},
        {txtEmployerTelNo, u"PATIENT_DATA..tbMaster.EmployerTelNum"},
        {txtEducAttainment, u"PATIENT_DATA..tbMaster.Educational"},
        {txtPWDCard, u"PATIENT_DATA..tbMaster.PWDID"},
        {txtVesselName, u"PATIENT_DATA..tbMaster.CurrentVessel"},
        // PATIENT_DATA..tbMaster2
        {txtReligion, u"PATIENT_DATA..tbMaster2.ReligionID"},
        {txtPHIC, u"PATIENT_DATA..tbMaster2.PHICNum"},
        {txtMobile, u"PATIENT_DATA..tbMaster2.CellNum"},
        {txtEmail, u"PATIENT_DATA..tbMaster2.Email"},
        {txtHousehold, u"PATIENT_DATA..tbMaster2.Household"},
        {txtSpouseEmail, u"PATIENT_DATA..tbMaster2.SpouseEmail"},
        {txtSpouseEmployer, u"PATIENT_DATA..tbMaster2.SpouseEMPName"},
        {txtSpouseEmployerAddress, u"PATIENT_DATA..tbMaster2.SpouseEMPAddress"},
        {txtSpouseEmployerTelNo, u"PATIENT_DATA..tbMaster2.SpouseEMPTelNum"},
        {txtSpouseEmployerFax, u"PATIENT_DATA..tbMaster2.SpouseEMPFax"},
        {txtEmployerFax, u"PATIENT_DATA..tbMaster2.EmployerFax"},
        {txtEmployerEmail, u"PATIENT_DATA..tbMaster2.EmployerEmail"},
        {txtPosition, u"PATIENT_DATA..tbMaster2.Position"},
        {txtHMOInsurance, u"PATIENT_DATA..tbMaster2.Insurance"},
        {txtSCcard, u"PATIENT_DATA..tbMaster2.SeniorCitizenID"},
        // PATIENT_DATA..tbMasterDependent
        {txtDependent, u"PATIENT_DATA..tbMasterDependent.DependentName"},
        // PATIENT_DATA..tbERInformant
        {txtInformantName, u"PATIENT_DATA..tbERInformant.InformantName"},
        {txtInformantAddress, u"PATIENT_DATA..tbERInformant.InformantAddress"},
        {txtInformantRelation, u"PATIENT_DATA..tbERInformant.InformantRelation"},
        {txtInformantContact, u"PATIENT_DATA..tbERInformant.InformantContact"},
        // PATIENT_DATA..tbOutPatient
        {txtService[0], u"PATIENT_DATA..tbOutPatient.Service1"}, {txtService[1], u"PATIENT_DATA..tbOutPatient.Service2"},
        {txtService[2], u"PATIENT_DATA..tbOutPatient.Service3"}, {txtService[3], u"PATIENT_DATA..tbOutPatient.Service4"},
        {txtService[4], u"PATIENT_DATA..tbOutPatient.Service5"},
        {txtDoctor[0], u"PATIENT_DATA..tbOutPatient.Doctor1"}, {txtDoctor[1], u"PATIENT_DATA..tbOutPatient.Doctor2"},
        {txtDoctor[2], u"PATIENT_DATA..tbOutPatient.Doctor3"}, {txtDoctor[3], u"PATIENT_DATA..tbOutPatient.Doctor4"},
        {txtDoctor[4], u"PATIENT_DATA..tbOutPatient.Doctor5"},
        {txtAdmissionType[0], u"PATIENT_DATA..tbOutPatient.AdmType"},
        {txtLOANum, u"PATIENT_DATA..tbOutPatient.LOANum"},
        {txtApprovalNo, u"PATIENT_DATA..tbOutPatient.HMOApprovalNum"},
        {txtReferred, u"PATIENT_DATA..tbOutPatient.ReferredBy"},
        {txtActionSlipNo, u"PATIENT_DATA..tbOutPatient.ActionSlipNum"},
        // PATIENT_DATA..tboutpatienthistory
        {txtBP, u"PATIENT_DATA..tboutpatienthistory.BloodPressure"},
        {txtTemperature, u"PATIENT_DATA..tboutpatienthistory.Temperature"},
        {txtWeight, u"PATIENT_DATA..tboutpatienthistory.Weight"},
        {txtPulse, u"PATIENT_DATA..tboutpatienthistory.PulseRate"},
        {txtRespiratory, u"PATIENT_DATA..tboutpatienthistory.RespiratoryRate"},
        {txtHeight, u"PATIENT_DATA..tboutpatienthistory.Height"},
        {txtOxygenSat, u"PATIENT_DATA..tboutpatienthistory.OxygenSaturation"},
        {txtWaist, u"PATIENT_DATA..tboutpatienthistory.Waist"},
        {txtChiefID[0], u"PATIENT_DATA..tboutpatienthistory.ChiefComplaintID1"},
        {txtChiefID[1], u"PATIENT_DATA..tboutpatienthistory.ChiefComplaintID2"},
        {txtChiefID[2], u"PATIENT_DATA..tboutpatienthistory.ChiefComplaintID3"},
        {txtTrauma[0], u"PATIENT_DATA..tboutpatienthistory.NOI"},
        {txtTrauma[1], u"PATIENT_DATA..tboutpatienthistory.TOI"},
        {txtTrauma[2], u"PATIENT_DATA..tboutpatienthistory.POI"},
        {txtTrauma[3], u"PATIENT_DATA..tboutpatienthistory.DOI"},
        // PATIENT_DATA..tbERMaster
        {txtBedNumber, u"PATIENT_DATA..tbERMaster.BedNumber"},
        {txtSeafarer, u"PATIENT_DATA..tbERMaster.SeaFarer"},
    };
    // A box designed to take fewer characters (the vital signs) keeps its own limit.
    for (const auto& [box, column] : columns)
        core::LimitToColumn(box, column);
}

} // namespace registration
