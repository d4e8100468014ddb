#include "ui/TAvisosFichaClinica.h"
