#pragma once
// A remedy's profile: named text sections (general picture, region, mental, causes, ...).

#include <map>
#include <string>

class BPerfilMedicamento {
public:
    virtual ~BPerfilMedicamento() = default;

    // Creates the section or replaces its text.
    void definir(const std::string& secao, const std::string& texto) { secoes_[secao] = texto; }
    // The section's text; empty when there is no such section (names compared exactly).
    const std::string& texto(const std::string& secao) const;
    const std::map<std::string, std::string>& secoes() const { return secoes_; }

private:
    std::map<std::string, std::string> secoes_;
};
