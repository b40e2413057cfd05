-- Nursing profiles of the demo visits: the current ER visit of SANTOS, JUAN, the admission of REYES, JOSE, and
-- the profiles of their earlier admissions.
INSERT INTO tbNurseProfile (Hospnum, IDNum, Transdate, UserID, PH1, PH2, PH3, PH4, FH1, FH2, FH3, FH4, PSH1, PSH2,
    PSH3, BriefHistory, PEskin, PEheadneck, PEthorax, PEabdomen, PEextremeties, PElympnodes, PEgenitalia, PErectal,
    PEneurological, PEOthers, Pasthistory, Others, PshOthers) VALUES
 ('00001003', '000070001', '2023-03-14 12:00:00', 'NURSE1', '12', '', '', '', '4', '', '', '', '1', '', '',
  'DYSPNEA OF 2 DAYS', 'warm', 'no CLAD', 'clear breath sounds', 'soft', 'no edema', '', '', '', '', '',
  'ASTHMA SINCE CHILDHOOD', 'FATHER: HEART DISEASE', 'SMOKER, 30 PACK-YEARS'),
 ('00001003', '000080001', datetime('now', 'localtime', '-2 days', '+1 hours'), 'NURSE1', '12', '13', '', '', '4',
  '', '', '', '1', '', '', 'COUGH AND FEVER FOR 3 DAYS', 'warm', 'anicteric sclera, no CLAD',
  'symmetrical chest expansion, no retractions', 'soft', 'full and equal pulses', '', '', '', 'conscious, coherent',
  '', 'ASTHMA; INFLUENZA 2019', 'FATHER: HEART DISEASE', 'STOPPED SMOKING 2023'),
 ('00001001', '000070003', '2022-11-05 10:00:00', 'NURSE1', '', '', '', '', '5', '', '', '', '2', '', '',
  'SEVERE HEADACHE', 'warm', 'no TPC', '', 'soft', '', '', '', '', '', '', 'HYPERTENSIVE FOR 5 YEARS',
  'MOTHER: DIABETES', 'OCCASIONAL DRINKER'),
 ('00001001', '000090001B', datetime('now', 'localtime', '-2 hours'), 'NURSE1', '', '', '', '', '5', '', '', '', '2',
  '', '', 'CHEST PAIN 2 HOURS PRIOR TO CONSULT', 'warm, moist', 'no CLAD', 'normal rate regular rhythm', 'soft',
  'full and equal pulses', '', '', '', '', '', 'HYPERTENSIVE FOR 7 YEARS', 'MOTHER: DIABETES', 'OCCASIONAL DRINKER');
