#pragma once

#include "sites/roles/Site.h"

/// The page that the application probes to learn whether it is online.
class HomeSite : public Site
{
public:
    explicit HomeSite(Context context);
};
