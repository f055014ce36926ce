/*
 * Supplies the application's fixed identifier and the build's version constant.
 */
#include "platform/AppDescriptor.h"

#include "BuildConfig.h"

QString AppDescriptor::id()
{
    return "brelo";
}

QString AppDescriptor::versionNumber()
{
    return BRELO_VERSION;
}
