#pragma once
// A console reporter that also keeps the median of every repeated benchmark, in nanoseconds, so
// that a benchmark program can print its own ratios after the run.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class ColetorMedianas : public benchmark::ConsoleReporter {
public:
    struct Mediana {
        double realNs = 0;
        double cpuNs = 0;
    };
    // By benchmark name: the function name, then "/" and the arguments when there are any.
    std::map<std::string, Mediana> medianas;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Aggregate || r.aggregate_name != "median") continue;
            const double porNs = benchmark::GetTimeUnitMultiplier(r.time_unit);
            std::string nome = r.run_name.function_name;
            if (!r.run_name.args.empty()) nome += "/" + r.run_name.args;
            medianas[nome] = {r.GetAdjustedRealTime() / porNs * 1e9, r.GetAdjustedCPUTime() / porNs * 1e9};
        }
        ConsoleReporter::ReportRuns(runs);
    }

    double realNs(const std::string& nome) const { return valor(nome).realNs; }
    double cpuNs(const std::string& nome) const { return valor(nome).cpuNs; }

private:
    Mediana valor(const std::string& nome) const {
        const auto it = medianas.find(nome);
        return it == medianas.end() ? Mediana{} : it->second;
    }
};
