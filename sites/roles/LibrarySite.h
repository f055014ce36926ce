#pragma once

#include "sites/roles/Site.h"

/// The list of sample courses, and a page for each.
class LibrarySite : public Site
{
public:
    explicit LibrarySite(Context context);
};
