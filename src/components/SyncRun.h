#pragma once

/// The steps of a cloud sync that the router and the screens set off.
class SyncRun
{
public:
    virtual ~SyncRun() = default;

    /// The learner cancelled the last run; the router's sync pages do nothing until a new one starts.
    bool _syncCancelBool = false;
    /// A run waits for its login page; a resize starts its sync page all the same.
    bool loginStatusforSync = false;

    /// Loads the stored provider's login page, which reports the identity again.
    virtual void loadLoginPage() = 0;
    /// Loads the sync page out of sight, a second from now.
    virtual void loadSyncPage() = 0;
    /// Cancels the run and goes back to the return page.
    virtual void rootSyncCancelPageSelect() = 0;
    /// Ends a run whose login page the learner has left, without changing the page.
    virtual void abandon() = 0;
    /// A login begins that has nothing to do with an earlier run.
    virtual void forget() = 0;
};
