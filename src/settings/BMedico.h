#pragma once
// The doctor's practice data printed on the letterhead: the four texts the user edits (kept in the
// settings) and five identity texts that come from the installation and that the program never edits.
// All texts are Windows-1252.

#include <string>

class BMedico {
public:
    // Supplied by the installation (the file medico.ini of the program folder).
    struct Identidade {
        std::string nome;
        std::string cpf;        // number of the personal document
        std::string crm;        // number in the medical council
        std::string conselho;   // council name, shown where the form says "CRM"
        std::string documento;  // label of the personal document, shown where the form says "CPF"
    };

    const std::string& getEndereco() const { return endereco_; }
    void setEndereco(const std::string& endereco) { endereco_ = endereco; }
    const std::string& getEspecialidade() const { return especialidade_; }
    void setEspecialidade(const std::string& especialidade) { especialidade_ = especialidade; }
    const std::string& getTelefones() const { return telefones_; }
    void setTelefones(const std::string& telefones) { telefones_ = telefones; }
    const std::string& getEmail() const { return email_; }
    void setEmail(const std::string& email) { email_ = email; }

    const std::string& getNome() const { return identidade_.nome; }
    const std::string& getCpf() const { return identidade_.cpf; }
    const std::string& getCrm() const { return identidade_.crm; }
    const std::string& getConselho() const { return identidade_.conselho; }
    const std::string& getDocumento() const { return identidade_.documento; }
    const Identidade& getIdentidade() const { return identidade_; }
    // Only the reader of the installation's file sets these.
    void setIdentidade(const Identidade& identidade) { identidade_ = identidade; }

private:
    std::string endereco_;
    std::string especialidade_;
    std::string telefones_;
    std::string email_;
    Identidade identidade_;
};
