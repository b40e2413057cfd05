-- The demo ER watches for laboratory panic values and tags patients for operation.
UPDATE tbNursing_Settings SET ShowLBAbnormal = 1, TagforOR = 1;
