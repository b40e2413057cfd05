-- The demo ER is told of a patient who absconded on an earlier visit, and charges the ER fee with each
-- registration.
INSERT INTO tbNurseSetup (Field, value, status) VALUES ('ERNotifyAbsconded', '1', '1');
INSERT INTO tbNurseSetup (Field, value, status) VALUES ('AutoRoomCharge', '1', '1');
