/*
 * Starts the built program as a child process and judges it from outside, by its exit code and by
 * what it prints. A Program launches in its constructor; the tests then poll it through await,
 * while output() gathers the text so far. One test passes arguments that must be refused. The
 * other finds the port in the first process's log, calls it over HTTP, and has a second process
 * end it.
 */
#include "journeys/Journey.h"
#include "platform/Files.h"

#include <QProcess>

namespace {

/// The built program as a process of its own.
class Program : public QProcess
{
public:
    explicit Program(const QStringList &arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_LOGGING_RULES", "BreloBook.info=true");
        setProcessEnvironment(environment);
        setProcessChannelMode(MergedChannels);
        setWorkingDirectory(QDir::rootPath());
        start(BRELO_PROGRAM, arguments);
    }

    // Reading drains the process's buffer, so the text is kept: a line that arrives in two pieces
    // matches at a later poll.
    const QString &output() { return m_output += readAll(); }

    int awaitExit()
    {
        await("the program to end", [this] { return state() == NotRunning; });
        // A crash counts as -1, which fails both the test for a positive code and the test for 0.
        return exitStatus() == NormalExit ? exitCode() : -1;
    }

private:
    QString m_output;
};

} // namespace

TEST_F(Journey, TheProgramRefusesABadStartInOneLine)
{
    // With a plain file of this name in place, no folder can be made at "file/below".
    ASSERT_TRUE(Files::write(folder.filePath("file"), ""));
    for (const QStringList &arguments :
         {QStringList{"--os", "beos"}, {"--storage", folder.filePath("file/below")}}) {
        Program program(arguments);
        EXPECT_GT(program.awaitExit(), 0);
        EXPECT_THAT(program.output().toStdString(), testing::MatchesRegex("brelo: [^\n]+\n"));
    }
}

TEST_F(Journey, TheProgramServesItsApiAndTakesUrlsFromASecondProcess)
{
    const QStringList options{"--storage", folder.filePath("storage"), "--os=windows", "--site",
                              "home=" + addresses.home};
    Program first(options);
    QRegularExpressionMatch port;
    await("the server", [&] {
        // The line break in the pattern keeps a number cut short, such as 808 of 8081, from
        // passing for the port.
        port = QRegularExpression(R"(Listening on port (\d+)\n)").match(first.output());
        return port.hasMatch();
    });
    EXPECT_THAT(port.captured(1).toInt(), testing::AllOf(testing::Ge(8081), testing::Le(8180)));

    SystemClock clock;
    HttpClient http(clock);
    std::optional<QByteArray> reply;
    http.get("http://127.0.0.1:" + port.captured(1) + "/traceMessage?hello", &first,
             [&](const auto &body) { reply = body.value_or("no reply"); });
    // A failed request ends this wait too, since it sets "no reply", and then fails the
    // comparison.
    await("the reply", [&] { return reply.has_value(); });
    EXPECT_EQ(reply, "API Success");

    Program second(options + QStringList{"rezazizerer://navigateURLFunc?exit=true"});
    EXPECT_EQ(second.awaitExit(), 0);
    EXPECT_EQ(first.awaitExit(), 0) << first.output().toStdString();
    EXPECT_THAT(first.output(), testing::Not(HasText(".qml")));
}
