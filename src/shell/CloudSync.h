#pragma once

#include "components/SyncRun.h"
#include "platform/Clock.h"

#include <QVariant>

#include <list>
#include <optional>

class AppRoot;
class WebViewManager;

/// The application's side of a sync: the provider's login page reports the identity, the sync page is loaded
/// out of sight, asks for the local rows and sends back the cloud's.
class CloudSync : public SyncRun
{
public:
    CloudSync(AppRoot &app, WebViewManager &webViews);

    void loadLoginPage() override;
    void loadSyncPage() override;
    void rootSyncCancelPageSelect() override;
    void abandon() override;
    void forget() override;
    /// The full reset: ends a pending run and leaves no flag behind.
    void reset();

    /// Whether an identity that is reported now can only come from a run that no longer waits for it.
    bool isPastLogin() const { return m_stage != Stage::Idle && m_stage != Stage::AwaitingLogin; }
    bool awaitsLogin() const { return m_stage == Stage::AwaitingLogin; }
    /// Ends the run over the bookshelf, whose popup asks the learner to try again later.
    void fail();

    /// The upload: hands every history row to the sync page, then asks it to go on.
    void getSyncDB2Func();
    /// The pull protocol: "initialize", one message per record, "finished".
    void onPullMessage(const QString &data);
    /// Merges the records in SharedData's UpdateSyncObj.
    void updateSyncDB();

private:
    enum class Stage { Idle, AwaitingLogin, Exchanging, Merged, Ended };

    void getSyncDB2Func2();
    void takeRecord(const QString &data);
    void awaitRecords();
    bool mergeIfComplete();
    void requestRecord();
    void end();

    AppRoot &m_app;
    WebViewManager &m_webViews;
    Stage m_stage = Stage::Idle;
    Timer m_pageDelay;
    Timer m_tokenDelay;
    /// The waits for the records that "finished" starts.
    struct Wait {
        Wait(Clock &clock, int ticks) : timer(clock), ticksLeft(ticks) {}
        Timer timer;
        int ticksLeft;
    };
    std::list<Wait> m_waits;
    int syncNum = 0;
    std::optional<QVariantList> syncDataArray;
};
