// Addresses are asked of a small server that misbehaves in many ways.
#include "linkServer.h"

#include "util/linkExaminer.h"

#include <QNetworkProxy>

using namespace testSupport;

Q_DECLARE_METATYPE(linkState)

class tst_linkExaminer : public folderTest
{
    Q_OBJECT

    linkLimits m_quick = [] {
        linkLimits limits;
        limits.pauseMs = 0;
        limits.timeoutMs = 1500;
        limits.redirects = 4;
        limits.mostBytes = 100'000;
        return limits;
    }();

    // What comes of the links, in the order of the answers.
    static QList<linkReply> ask(linkExaminer &examiner)
    {
        QList<linkReply> replies;
        QEventLoop loop;
        connect(&examiner, &linkExaminer::told, &loop, [&](const linkReply &reply) { replies.append(reply); });
        connect(&examiner, &linkExaminer::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
        return replies;
    }
    linkReply examine(const QString &link)
    {
        linkExaminer examiner(m_quick);
        examiner.examine(link);
        const QList<linkReply> replies = ask(examiner);
        return replies.size() == 1 ? replies.first() : linkReply();
    }

private slots:
    void initTestCase() { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); }

    // The address is of the server's; expected is where it moved to, without the server.
    void states_data()
    {
        using enum linkState;
        const rows<linkState, int, QString> row;
        row("/a.pdf", answers, 200, "");
        row("/301/a.pdf", moved, 200, "/a.pdf");
        row("/308/301/a.pdf#page=3", moved, 200, "/a.pdf#page=3");
        row("/302/a.pdf", redirected, 200, "");
        row("/307/a.pdf", redirected, 200, "");
        // Only as far as it is for good.
        row("/301/302/a.pdf", moved, 200, "/302/a.pdf");
        row("/302/301/a.pdf", redirected, 200, "");
        row("/301/404", missing, 404, "");
        row("/404", missing, 404, "");
        row("/410", missing, 410, "");
        row("/401", refused, 401, "");
        row("/403", refused, 403, "");
        row("/429", failing, 429, "");
        row("/503", failing, 503, "");
        row("/304", failing, 304, "");
        row("/loop", circular, 302, "");
        row("/301/301/301/301/301/a.pdf", circular, 301, "");
        row("/away", refused, 301, "");
        row("/account", moved, 200, "/a.pdf");
        row("/nohead", answers, 200, "");
        row("/drop", unreachable, 0, "");
        row("/hang", silent, 0, "");
    }
    void states()
    {
        const auto [state, status, movedTo] = fetch<linkState, int, QString>();
        const linkServer server;
        const linkReply reply = examine(server.link(tag()));
        QCOMPARE(reply.link, server.link(tag()));
        QCOMPARE(int(reply.state), int(state));
        QCOMPARE(reply.status, status);
        QCOMPARE(reply.movedTo, movedTo.isEmpty() ? QString() : server.link(movedTo));
        if (state == linkState::answers)
            QCOMPARE(reply.type, QString("application/pdf"));
        // The content is only asked for where the head was refused.
        QCOMPARE(server.count("GET") > 0,
                 QStringList({"/nohead", "/404", "/301/404", "/403", "/503", "/drop"}).contains(tag()));
    }

    void notAsked_data()
    {
        const rows<linkState> row;
        row.each({"", "a.pdf", "www.example.com", "file:///etc/passwd", "ftp://127.0.0.1/a", "mailto:a@b.pl", "http://",
                  "javascript:alert(1)", "http://a b/"},
                 linkState::notWeb);
        row("http://127.0.0.1:1/a.pdf", linkState::unreachable);
        row("http://name.invalid/a.pdf", linkState::unreachable);
    }
    void notAsked()
    {
        const linkReply reply = examine(tag());
        QCOMPARE(reply.link, tag());
        QCOMPARE(int(reply.state), int(std::get<0>(fetch<linkState>())));
        QCOMPARE(reply.reason.isEmpty(), reply.state == linkState::notWeb);
    }

    void certificateOfItsOwn()
    {
        linkServer server;
        server.certificate = read(source("tests/files/tls/selfSigned.pem"));
        const linkReply reply = examine(server.link("/a.pdf", "localhost"));
        QCOMPARE(int(reply.state), int(linkState::untrusted));
        QVERIFY2(reply.reason.contains("self-signed"), qPrintable(reply.reason));
        QVERIFY(server.requests.isEmpty());
    }

    void passwords_data()
    {
        const rows<QString> row;
        row("http://me:secret@h.pl/a@2x.png", "http://h.pl/a@2x.png");
        row("https://me@h.pl", "https://h.pl");
        row("  http://me:se cret@h.pl/", "  http://h.pl/");
        row("//me:secret@h.pl", "//h.pl");
        row("http://h.pl/a@b", "http://h.pl/a@b");
        row("mailto:a@b.pl", "mailto:a@b.pl");
    }
    void passwords()
    {
        QCOMPARE(webLinks::withoutPassword(tag()), std::get<0>(fetch<QString>()));
        const linkReply reply = examine("http://me:secret@127.0.0.1:1/" + QString("a"));
        QVERIFY2(!reply.reason.contains("secret"), qPrintable(reply.reason));
    }

    void gentle()
    {
        linkServer server;
        linkLimits limits;
        limits.together = 3;
        limits.pauseMs = 40;
        linkExaminer examiner(limits);
        for (int i = 0; i < 6; ++i)
            for (const char *host : {"127.0.0.1", "127.0.0.2", "127.0.0.3"})
                examiner.examine(server.link(QString("/slow%1").arg(i), host));
        QCOMPARE(ask(examiner).size(), 18);
        QCOMPARE(server.requests.size(), 18);
        QVERIFY(examiner.isIdle());
        QCOMPARE(server.mostOpenAtAll, 3);
        QHash<QString, qint64> last;
        for (const auto &one : qAsConst(server.requests)) {
            QVERIFY(server.mostOpen[one.host] <= 2);
            // Its beginning may have been a little late, never this one early.
            QVERIFY2(!last.contains(one.host) || one.at - last[one.host] > 15, qPrintable(QString::number(one.at)));
            last[one.host] = one.at;
        }
    }

    void stopped()
    {
        linkServer server;
        linkExaminer examiner(m_quick);
        for (int i = 0; i < 5; ++i)
            examiner.examine(server.link(QString("/hang%1").arg(i)));
        int told = 0;
        connect(&examiner, &linkExaminer::told, [&told] { ++told; });
        QTRY_COMPARE(server.requests.size(), 2);
        examiner.stop();
        QVERIFY(examiner.isIdle());
        QTest::qWait(1800); // beyond the time-out
        QCOMPARE(told, 0);
        QCOMPARE(server.requests.size(), 2);
        // It can be asked again.
        examiner.examine(server.link("/a.pdf"));
        QCOMPARE(ask(examiner).size(), 1);
    }

    void documents_data()
    {
        using enum linkState;
        const rows<linkState, QString> row;
        row("/a", answers, "x.pdf");
        row("/301/a", moved, "x.pdf");
        row("/picture", answers, "x.png");
        row("/page.pdf", wrongType, "");
        row("/empty", wrongType, "");
        row("/big.pdf", tooLarge, "");
        row("/endless", tooLarge, "");
        row("/cut.pdf", unreachable, "");
        row("/404", missing, "");
        row("/hang", silent, "");
    }
    void documents()
    {
        const auto [state, file] = fetch<linkState, QString>();
        const linkServer server;
        linkExaminer examiner(m_quick);
        examiner.fetch(server.link(tag()), m_folder->path("new/folder/x"));
        const QList<linkReply> replies = ask(examiner);
        QCOMPARE(replies.size(), 1);
        QCOMPARE(int(replies[0].state), int(state));
        QCOMPARE(QFileInfo(replies[0].file).fileName(), file);
        // Nothing half done is left.
        QCOMPARE(QDir(m_folder->path("new/folder")).entryList(QDir::Files | QDir::Hidden).join(' '), file);
        if (file.endsWith("pdf"))
            QCOMPARE(read(replies[0].file).size(), 3009);
    }

    void whatIsThereStays()
    {
        const linkServer server;
        m_folder->write("x.pdf", "mine");
        m_folder->write("wall", "");
        linkExaminer examiner(m_quick);
        examiner.fetch(server.link("/a.pdf"), m_folder->path("x"));
        examiner.fetch(server.link("/b.pdf"), m_folder->path("wall/x"));
        QList<linkReply> replies = ask(examiner);
        QCOMPARE(replies.size(), 2);
        if (replies[0].link.endsWith("b.pdf"))
            replies.swapItemsAt(0, 1);
        QCOMPARE(int(replies[0].state), int(linkState::answers));
        QCOMPARE(read(m_folder->path("x.pdf")), QByteArray("mine"));
        QCOMPARE(int(replies[1].state), int(linkState::notSaved));
        QVERIFY(!replies[1].reason.isEmpty());
    }
};

KIVZP_TEST(tst_linkExaminer)
#include "tst_linkExaminer.moc"
