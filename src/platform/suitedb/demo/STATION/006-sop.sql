-- Demo standard operating procedures, and the nursing setting that shows the chart's precautions button.
INSERT INTO tbSOP (SOPCode, QPNumber, SOPTitle, SOPDescription, Department) VALUES
 ('ER-001', 'QP-ER-001', 'TRIAGE OF ER PATIENTS',
  'Every patient arriving at the ER is seen by the triage nurse within five minutes.
Take the vital signs, assign the triage category (P, C, W) and record the chief complaint.
Re-triage a waiting patient every thirty minutes.', 'EMERGENCY ROOM'),
 ('ER-002', 'QP-ER-002', 'FALL PREVENTION',
  'Assess the fall risk on arrival. Keep the side rails up, the bed at its lowest, and the call light within reach.
Tag the chart''s precautions with FALL RISK.', 'EMERGENCY ROOM'),
 ('ER-003', 'QP-ER-003', 'HAND HYGIENE',
  'Clean hands before and after every patient contact, before aseptic tasks and after body fluid exposure.',
  'INFECTION CONTROL'),
 ('ER-004', 'QP-ER-004', 'ISOLATION PRECAUTIONS',
  'Place patients with suspected airborne infections in the isolation room. Wear an N95 mask on entry.',
  'INFECTION CONTROL'),
 ('ER-005', 'QP-ER-005', 'BLOOD TRANSFUSION',
  'Two nurses check the blood unit against the request at the bedside. Monitor the vital signs every 15 minutes
during the first hour.', 'BLOOD BANK'),
 ('ER-006', 'QP-ER-006', '100% OXYGEN THERAPY',
  'High-flow oxygen through a non-rebreather mask for carbon monoxide poisoning; monitor the saturation.',
  'EMERGENCY ROOM'),
 ('ER-007', NULL, 'CODE BLUE RESPONSE', NULL, 'EMERGENCY ROOM');

UPDATE tbNursing_Settings SET ShowPrecautions = 1;
