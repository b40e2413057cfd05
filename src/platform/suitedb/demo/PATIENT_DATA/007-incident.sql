-- Demo incident details of an ER visit: how the patient was injured, as the nurse typed it.
UPDATE tboutpatienthistory SET NOI = 'FELL FROM A LADDER', DOI = '12/24/2026', TOI = 'about 4 pm',
    POI = 'BACKYARD, HOME' WHERE IDNum = '000090003B';
