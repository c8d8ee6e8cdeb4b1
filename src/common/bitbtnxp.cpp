#include "common/bitbtnxp.h"
