#pragma once

class CloudSync;
class PageRouter;

/// Keeps the identity that a login page reported, and moves on to the bookshelf.
class IdentityStore
{
public:
    IdentityStore(PageRouter &router, CloudSync &sync) : m_router(router), m_sync(sync) {}

    /// Stores the record in SharedData's LoginData. Nothing of it is ever logged.
    void updateSettingCognitoID();

private:
    PageRouter &m_router;
    CloudSync &m_sync;
};
