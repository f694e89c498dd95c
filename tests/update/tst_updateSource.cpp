// What is got from an address, and what is not; releases, lists of files and signatures.
#include "update/updateSource.h"

#include "testSupport.h"
#include "update/fileSums.h"
#include "update/minisign.h"
#include "update/updateParts.h"

using namespace testSupport;

class tst_updateSource : public folderTest
{
    Q_OBJECT
    QString target() { return m_folder->path("got"); }

private slots:
    void addresses_data()
    {
        // address, link, where it leads; empty: nowhere
        const rows<QString, QString, QString> row;
        row("name", "https://a.pl/x", "n.zip", "https://a.pl/x/n.zip");
        row("below", "https://a.pl/x/", "y/n 1.zip", "https://a.pl/x/y/n 1.zip");
        row("folder", "/srv/up dates", "n.zip", "file:///srv/up dates/n.zip");
        row("secure copy", "scp://h/srv", "n.zip", "scp://h/srv/n.zip");
        row("full", "http://a.pl/", "https://b.pl/n", "https://b.pl/n");
        row("less safe", "https://a.pl/", "http://b.pl/n", "");
        row("this computer", "https://a.pl/", "file:///etc/passwd", "");
        row("from a folder", "/srv/", "file:///etc/passwd", "");
        row("same server", "scp://h/srv", "scp://h/n.zip", "scp://h/n.zip");
        row("another server gets no password", "scp://h/srv", "scp://other/n.zip", "");
        row("upwards", "https://a.pl/x/", "../n", "");
        row("root", "https://a.pl/x/", "/n", "");
        row("backslash", "/srv/", "..\\n", "");
        row("nothing", "https://a.pl/", " ", "");
        for (const char *address : {"ftp://a.pl/", "a.pl/x", "", "https://", "javascript:x", "file://host/share",
                                    "scp://h:2222/srv", "scp://me:secret@h/srv", "https://me:secret@a.pl/",
                                    "https://me:x/secret@a.pl/", "https://me:x?@secret@a.pl/"})
            row(address, address, "n", "");
    }
    void addresses()
    {
        const auto [address, link, where] = fetch<QString, QString, QString>();
        const updateSource source(address);
        QCOMPARE(source.urlOf(link).toString(), where);
        QVERIFY(source.fault().isEmpty() || where.isEmpty());
        QVERIFY2(!source.fault().contains("secret"), qPrintable(source.fault()));
        QString said = updateSource(address).fetch(link, target(), 10);
        QVERIFY(!where.isEmpty() || (!said.isEmpty() && !QFile::exists(target())));
    }

    void webFiles_data()
    {
        const rows<QByteArray, QString> row; // what the server says, and what comes of it
        row("whole", "HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nhello", "hello");
        row("of no length", "HTTP/1.0 200 OK\r\n\r\nhello", "hello");
        row("too large", "HTTP/1.0 200 OK\r\nContent-Length: 12\r\n\r\nhello, world", "is larger");
        row("too large, of no length", "HTTP/1.0 200 OK\r\n\r\nhello, world", "is larger");
        row("broken off", "HTTP/1.0 200 OK\r\nContent-Length: 9\r\n\r\nhello", ":");
        row("missing", "HTTP/1.0 404 Not Found\r\nContent-Length: 5\r\n\r\nhello", "Not Found");
        row("elsewhere", "HTTP/1.0 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n", ":");
        row("round and round", "HTTP/1.0 302 Found\r\nLocation: /again\r\n\r\n", ":");
    }
    void webFiles()
    {
        const auto [reply, becomes] = fetch<QByteArray, QString>();
        webServer server([reply = reply](const QByteArray &) { return reply; });
        updateSource source(QString("http://127.0.0.1:%1/x").arg(server.serverPort()));
        write(target(), "old");
        const QString said = source.fetch("n.zip", target(), 10);
        if (said.isEmpty())
            QCOMPARE(read(target()), becomes.toUtf8());
        else
            QVERIFY2(said.contains(becomes) && read(target()) == "old", qPrintable(said));
        QCOMPARE(QDir(m_folder->path()).entryList({"got*"}).size(), 1);
    }
    void cancelled()
    {
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        updateSource source(QString("http://127.0.0.1:%1/").arg(silent.serverPort()));
        QElapsedTimer time;
        time.start();
        QVERIFY(!source.fetch("n", target(), 10, [&](long long, long long) { return time.elapsed() < 300; }).isEmpty());
        QVERIFY(source.isCancelled() && !QFile::exists(target()) && time.elapsed() < 5000);
    }
    // The account's password goes to the program alone.
    void secureCopy()
    {
        m_folder->script("_bin/pscp.exe", "for last; do :; done; echo no such file >&2; "
                                          "case \"$*\" in *missing*) exit 1;; esac; printf hello > \"$last\"");
        updateSource source("scp://host/srv/up", {"me", "secret", "SHA256:x"});
        QCOMPARE(source.fetch("n.zip", target(), 10), QString());
        QCOMPARE(read(target()), "hello");
        QFile::remove(target());
        const QString said = source.fetch("missing.zip", target(), 10);
        QVERIFY2(said.contains("no such file") && !said.contains("secret"), qPrintable(said));
        QVERIFY(source.fetch("n.zip", target(), 3).contains("is larger"));
        QVERIFY(!QFile::exists(target()));
        QVERIFY(updateSource("scp://host/srv").fetch("n.zip", target(), 10).contains("no account"));
    }

    void releasesAreCompared()
    {
        const std::vector<std::tuple<const char *, const char *, int>> pairs{{"1", "2", -1},
                                                                             {"9", "10", -1},
                                                                             {"1.2", "1.10", -1},
                                                                             {"1.0", "1", 0},
                                                                             {"2", "1.9.9", 1},
                                                                             {"0", "", 1},
                                                                             {"", "", 0},
                                                                             {"x", "0", -1},
                                                                             {"1.2b", "1", -1},
                                                                             {"1.2b", "0", -1},
                                                                             {"1.2b", "", 0},
                                                                             {"1.2b", "x", 0},
                                                                             {"03", "3", 0},
                                                                             {"202611261300", "202611261200", 1},
                                                                             {"202611261300", "1", 1}};
        for (const auto &[one, other, order] : pairs) {
            QVERIFY2((updates::compareReleases(one, other) > 0) - (updates::compareReleases(one, other) < 0) == order,
                     one);
            QVERIFY2((updates::compareReleases(other, one) > 0) - (updates::compareReleases(other, one) < 0) == -order,
                     other);
        }
    }

    void lists()
    {
        const QString file = m_folder->write("a b.zip", "hello");
        fileSums sums;
        QString fault;
        QVERIFY(sums.add(file, &fault) && !sums.add(m_folder->path("none"), &fault));
        const auto read = fileSums::read("# made\n\n" + sums.text(), &fault);
        QVERIFY(read && read->all().size() == 1);
        QCOMPARE(read->faultOf("a b.zip", file), QString());
        write(file, "hallo");
        QVERIFY(read->faultOf("a b.zip", file).contains("is not the file"));
        QVERIFY(read->faultOf("other", file).contains("is not in the list"));
        const QByteArray line = sums.text();
        for (const QByteArray &wrong : {line + line, QByteArray(line).replace("a b", "../b"), line.mid(1), "x " + line,
                                        QByteArray(line).replace(" 5 ", " -5 ")}) {
            QVERIFY2(!fileSums::read(wrong, &fault), wrong);
            QVERIFY(fault.contains("Line "));
        }
    }

    void signatures()
    {
        m_folder->ship({"_bin"});
        const QString file = m_folder->write("list", "hello");
        const auto path = [this](const char *name) { return m_folder->path(name); };
        QCOMPARE(minisign::makeKeys(path("our.pub"), path("our.key")), QString());
        QCOMPARE(minisign::makeKeys(path("their.pub"), path("their.key")), QString());
        QVERIFY(minisign::makeKeys(path("our.pub"), path("new.key")).contains("is there already"));
        QCOMPARE(minisign::sign(file, path("our.key")), QString());
        QCOMPARE(minisign::faultOf(file, file + ".minisig", path("our.pub")), QString());
        QVERIFY(!minisign::faultOf(file, file + ".minisig", path("their.pub")).isEmpty());
        QVERIFY(minisign::faultOf(file, path("none"), path("our.pub")).contains("is missing"));
        write(file, "hallo");
        QVERIFY(!minisign::faultOf(file, file + ".minisig", path("our.pub")).isEmpty());
        QFile::remove(path("_bin/minisign.exe"));
        QVERIFY(!minisign::isThere() && minisign::faultOf(file, file + ".minisig", path("our.pub")).contains("run"));
    }
};

KIVZP_TEST(tst_updateSource)
#include "tst_updateSource.moc"
