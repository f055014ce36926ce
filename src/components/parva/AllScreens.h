#pragma once

// For the few places that deal with every screen.

#include "components/parva/Screens.h"
#include "components/parva/account/brelo_login.h"
#include "components/parva/account/brelo_setting.h"
#include "components/parva/badges/brelo_badgeInfo.h"
#include "components/parva/badges/brelo_badgeList.h"
#include "components/parva/badges/brelo_badgeUrl.h"
#include "components/parva/navigation/SyncLoginHeader.h"
#include "components/parva/navigation/brelo_FtPageChange.h"
#include "components/parva/navigation/brelo_HdBreloWeb.h"
#include "components/parva/navigation/brelo_HdClose.h"
#include "components/parva/navigation/brelo_library.h"
#include "components/parva/navigation/brelo_viewMode.h"
#include "components/parva/records/brelo_record.h"
#include "components/parva/shelf/brelo_favorite.h"
#include "components/parva/shelf/brelo_mybook.h"
