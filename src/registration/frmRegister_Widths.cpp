// The widths of the columns the registration window's boxes are saved to: each box takes at most as many
// characters as its column holds on the server, so that nothing typed is cut off or refused at the save.

#include "registration/frmRegister.h"

#include <QLineEdit>

#include <algorithm>
#include <utility>

namespace registration {

void frmRegister::LimitBoxesToColumnWidths()
{
    const std::pair<QLineEdit*, int> widths[] = {
        // PATIENT_DATA..tbMaster
        {txtName[0], 50},          // LastName
        {txtName[1], 50},          // FirstName
        {txtName[2], 50},          // MiddleName
        {txtBirth, 10},            // Age
        {txtBirthPlace, 100},      // BirthPlace
        {txtOccupation, 100},      // Occupation
        {txtTelNo, 50},            // TelNum
        {txtCivil, 10},            // CivilStatus
        {txtNationality, 10},      // Nationality
        {txtStreet, 150},          // HouseStreet
        {txtBarangay, 100},        // Barangay
        {txtTown, 10},             // ZipCode
        {txtAccount, 20},          // AccountNum
        {txtEmergencyName, 100},   // ContactName
        {txtEmergencyAddress, 150}, // ContactAddress
        {txtEmergencyTelNo, 50},   // ContactTelNum
        {txtEmergencyReltoPx, 50}, // ContactRelation
        {txtFather, 100},          // FatherName
        {txtFatherAddress, 150},   // FatherAddress
        {txtFatherTelNo, 50},      // FatherTelNum
        {txtMother, 100},          // MotherName
        {txtMotherAddress, 150},   // MotherAddress
        {txtMotherTelNo, 50},      // MotherTelNum
        {txtSpousename, 100},      // SpouseName
        {txtSpouseAddress, 150},   // SpouseAddress
        {txtSpouseTelNo, 50},      // SpouseTelNum
        {txtEmployer, 100},        // EmployerName
        {txtEmployerAddress, 150}, // EmployerAddress
        {txtEmployerTelNo, 50},    // EmployerTelNum
        {txtEducAttainment, 100},  // Educational
        {txtPWDCard, 30},          // PWDID
        {txtVesselName, 100},      // CurrentVessel
        // PATIENT_DATA..tbMaster2
        {txtReligion, 10},               // ReligionID
        {txtPHIC, 30},                   // PHICNum
        {txtMobile, 50},                 // CellNum
        {txtEmail, 100},                 // Email
        {txtHousehold, 10},              // Household
        {txtSpouseEmail, 100},           // SpouseEmail
        {txtSpouseEmployer, 100},        // SpouseEMPName
        {txtSpouseEmployerAddress, 150}, // SpouseEMPAddress
        {txtSpouseEmployerTelNo, 50},    // SpouseEMPTelNum
        {txtSpouseEmployerFax, 50},      // SpouseEMPFax
        {txtEmployerFax, 50},            // EmployerFax
        {txtEmployerEmail, 100},         // EmployerEmail
        {txtPosition, 100},              // Position
        {txtHMOInsurance, 100},          // Insurance
        {txtSCcard, 30},                 // SeniorCitizenID
        // PATIENT_DATA..tbMasterDependent
        {txtDependent, 150}, // DependentName
        // PATIENT_DATA..tbERInformant
        {txtInformantName, 150},    // InformantName
        {txtInformantAddress, 255}, // InformantAddress
        {txtInformantRelation, 50}, // InformantRelation
        {txtInformantContact, 50},  // InformantContact
        // PATIENT_DATA..tbOutPatient
        {txtService[0], 20}, {txtService[1], 20}, {txtService[2], 20}, {txtService[3], 20}, {txtService[4], 20},
        {txtDoctor[0], 20}, {txtDoctor[1], 20}, {txtDoctor[2], 20}, {txtDoctor[3], 20}, {txtDoctor[4], 20},
        {txtAdmissionType[0], 10}, // AdmType
        {txtLOANum, 30},           // LOANum
        {txtApprovalNo, 30},       // HMOApprovalNum
        {txtReferred, 150},        // ReferredBy
        {txtActionSlipNo, 30},     // ActionSlipNum
        // PATIENT_DATA..tboutpatienthistory
        {txtBP, 20},          // BloodPressure
        {txtTemperature, 20}, // Temperature
        {txtWeight, 20},      // Weight
        {txtPulse, 20},       // PulseRate
        {txtRespiratory, 20}, // RespiratoryRate
        {txtHeight, 20},      // Height
        {txtOxygenSat, 20},   // OxygenSaturation
        {txtWaist, 20},       // Waist
        {txtChiefID[0], 20}, {txtChiefID[1], 20}, {txtChiefID[2], 20}, // ChiefComplaintID1-3
        {txtTrauma[0], 150}, // NOI
        {txtTrauma[1], 50},  // TOI
        {txtTrauma[2], 150}, // POI
        {txtTrauma[3], 50},  // DOI
        // PATIENT_DATA..tbERMaster
        {txtBedNumber, 20}, // BedNumber
        {txtSeafarer, 30},  // SeaFarer
    };
    // A box designed to take fewer characters (the vital signs) keeps its own limit.
    for (const auto& [box, width] : widths)
        if (box)
            box->setMaxLength(std::min(box->maxLength(), width));
}

} // namespace registration
