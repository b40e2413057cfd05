-- The admission of DANILO LACSON is invoiced to accounts receivable: the receivable search refuses it.
INSERT INTO tbARInvoice (IdNum, InvoiceNum, InvoiceDate, UserID) VALUES
 ('000070905', 'AR-2024-0815', datetime('now', 'localtime', '-13 days'), 'BILLING1');
