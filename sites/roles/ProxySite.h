#pragma once

#include "sites/roles/Site.h"

/// The learner's badge page, the terms of use and the privacy policy.
class ProxySite : public Site
{
public:
    explicit ProxySite(Context context);

private:
    Response badgePage(const Request &request) const;
};
