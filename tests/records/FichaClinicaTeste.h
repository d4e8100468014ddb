/*
 * Base fixture of the record tests. SetUp builds a fresh BancoTeste for the engine parameter and
 * skips the case when it is null. abrirModulo opens the program's module on that database.
 * EM_CADA_MOTOR instantiates a suite once with SQLite and once with PostgreSQL, named by
 * nomeMotor.
 */
#pragma once
// The fixture of the clinical-record tests: every case runs on SQLite and on PostgreSQL.

#include <memory>

#include <gtest/gtest.h>

#include "BancoTeste.h"
#include "records/TDataModuleClientes.h"

class FichaClinicaTeste : public ::testing::TestWithParam<MotorTeste> {
protected:
    void SetUp() override {
        banco = BancoTeste::criar(GetParam());
        PULAR_SEM_BANCO(banco);
    }
    std::unique_ptr<TDataModuleClientes> abrirModulo() {
        return std::make_unique<TDataModuleClientes>(banco->configuracao());
    }

    std::unique_ptr<BancoTeste> banco;
};

#define EM_CADA_MOTOR(Suite)                                                                  \
    INSTANTIATE_TEST_SUITE_P(Motores, Suite,                                                  \
                             ::testing::Values(MotorTeste::Sqlite, MotorTeste::Postgres),     \
                             [](const ::testing::TestParamInfo<MotorTeste>& info) { return nomeMotor(info.param); })
