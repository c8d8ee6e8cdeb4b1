#include "vcl/bitbtnxp.h"
