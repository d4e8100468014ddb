#pragma once
// The repertorization: ranks the remedies that cover a list of symptoms.

#include "analysis/BAnalise.h"

class BRepertorizacao : public BAnalise {
public:
    using BAnalise::BAnalise;
};
