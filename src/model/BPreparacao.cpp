/*
 * Runs preparation steps on one background thread of a single process-wide object. iniciar stops
 * any earlier run first; cancelar stops between steps and joins; esperar joins without cancelling.
 */
#include "model/BPreparacao.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

namespace {

class Preparacao {
public:
    ~Preparacao() { cancelar(); }

    void iniciar(std::vector<BPreparacao::Etapa> etapas) {
        const std::lock_guard<std::mutex> trava(mutex_);
        // Cancelling and joining the earlier run first keeps steps from ever running on two
        // threads at once.
        pararSemTrava(true);
        cancelado_.store(false);
        linha_ = std::thread([this, etapas = std::move(etapas)] {
            idLinha_.store(std::this_thread::get_id());
            for (const BPreparacao::Etapa& etapa : etapas) {
                // Cancellation is checked only between steps, so a running step completes before
                // the thread stops.
                if (cancelado_.load()) return;
                try {
                    etapa();
                } catch (...) {
                    // Dropped: the question that needs it builds it again and reports the error.
                }
            }
        });
    }

    void cancelar() {
        // From inside a step only the flag is set: joining would wait on this same thread, and the
        // mutex may be held by a caller already waiting on it.
        if (std::this_thread::get_id() == idLinha_.load()) {
            cancelado_.store(true);
            return;
        }
        const std::lock_guard<std::mutex> trava(mutex_);
        pararSemTrava(true);
    }

    void esperar() {
        if (std::this_thread::get_id() == idLinha_.load()) return;
        const std::lock_guard<std::mutex> trava(mutex_);
        pararSemTrava(false);
    }

private:
    void pararSemTrava(bool cancelar) {
        if (!linha_.joinable()) return;
        if (cancelar) cancelado_.store(true);
        linha_.join();
        // Reset so a later caller is not taken for the preparation thread.
        idLinha_.store(std::thread::id{});
    }

    std::mutex mutex_;  // starting, cancelling and waiting, from any thread but the preparation's
    std::thread linha_;
    std::atomic<bool> cancelado_{false};
    std::atomic<std::thread::id> idLinha_{};
};

Preparacao& preparacao() {
    static Preparacao unica;
    return unica;
}

}  // namespace

void BPreparacao::iniciar(std::vector<Etapa> etapas) { preparacao().iniciar(std::move(etapas)); }

void BPreparacao::cancelar() { preparacao().cancelar(); }

void BPreparacao::esperar() { preparacao().esperar(); }
