#include "localserver/ServerHost.h"
