#pragma once
// The Qt Test classes of this executable register themselves here; main runs them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QObject>

struct ClasseTeste {
    std::string nome;
    std::function<std::unique_ptr<QObject>()> criar;
};

inline std::vector<ClasseTeste>& classesTeste() {
    static std::vector<ClasseTeste> classes;
    return classes;
}

template <typename T>
bool registrarTeste(const char* nome) {
    classesTeste().push_back({nome, [] { return std::make_unique<T>(); }});
    return true;
}

#define REGISTRAR_TESTE(Classe) [[maybe_unused]] static const bool registro##Classe = registrarTeste<Classe>(#Classe)
