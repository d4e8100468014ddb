#pragma once
// The case summary ("SUMÁRIO DO CASO") of the patient the clinical-record tables stand on,
// composed for printing: personal data, physical constitution, the complaint, its modalities, the
// diagnosis and the therapeutic programme with the first prescription. It reads the stored values
// of the tables, so a section page the doctor never opened is summarised as well; the form posts
// its pending edits first.

class TDataModuleClientes;
class TDocumentoImpressao;

class TSumarioCaso {
public:
    // Replaces the document's text by the summary (style 5 for the title, style 2 for the rest).
    static void montar(TDataModuleClientes& dados, TDocumentoImpressao& documento);
};
