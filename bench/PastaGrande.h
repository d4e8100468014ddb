#pragma once
// The program folder of the generator's "grande" repertory that a benchmark runs on:
// CALVINDO_BENCH_PASTA when set (kept between runs, generated when empty), else a folder of this
// process in the temporary folder, generated now and removed with this object. Declare it before
// whatever reads the folder, so that it goes last.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

#include "gerador/GeradorRepertorio.h"

class PastaGrande {
public:
    explicit PastaGrande(const std::string& nomeBench) {
        if (const char* fixa = std::getenv("CALVINDO_BENCH_PASTA")) {
            caminho_ = fixa;
            manter_ = true;
        } else {
            caminho_ = std::filesystem::temp_directory_path() /
                       ("calvindo-bench-" + nomeBench + "-" + std::to_string(::getpid()));
        }
        if (!std::filesystem::exists(caminho_ / "medicamentos.db"))
            gerarProgramaSintetico(caminho_, EscalaGerador::Grande, 1);
    }
    ~PastaGrande() {
        std::error_code erro;
        if (!manter_) std::filesystem::remove_all(caminho_, erro);
    }
    PastaGrande(const PastaGrande&) = delete;
    PastaGrande& operator=(const PastaGrande&) = delete;

    const std::filesystem::path& caminho() const { return caminho_; }

private:
    std::filesystem::path caminho_;
    bool manter_ = false;
};
