// What is kept of links, which of them are asked again or have moved, and where copies lie.
#include "testSupport.h"

#include "database/datasheetCopies.h"
#include "database/linkExamination.h"

using namespace testSupport;
using namespace linkExamination;

Q_DECLARE_METATYPE(linkState)

class tst_linkExamination : public folderTest
{
    Q_OBJECT

    const QDateTime m_now = QDateTime(QDate(2026, 11, 25), QTime(12, 0), Qt::UTC);

    result made(const QString &link, linkState state, int daysAgo = 0) const
    {
        linkReply reply;
        reply.link = link;
        reply.state = state;
        return {reply, m_now.addDays(-daysAgo)};
    }

private slots:
    void keptAsTheyWere()
    {
        results known;
        result moved = made("https://a.pl/x?y=1#z", linkState::moved, 3);
        moved.reply.status = 200;
        moved.reply.movedTo = "https://b.pl/\xc5\xbc.pdf";
        moved.reply.type = "a\tb";
        moved.reply.size = Q_INT64_C(5'000'000'000);
        known.insert(moved.reply.link, moved);
        result refused = made("http://a.pl/", linkState::untrusted);
        refused.reply.reason = "The certificate\nis\t\xc5\xbc";
        known.insert(refused.reply.link, refused);
        for (const char *link : {"http://me:secret@a.pl/", "http://a.pl/\tb"})
            known.insert(link, made(link, linkState::answers));
        known.insert("http://old.pl/", made("http://old.pl/", linkState::answers, 400));
        const QString text = written(known, m_now);
        QVERIFY(!text.contains("secret"));
        const results again = linkExamination::read(text);
        QCOMPARE(again.size(), 2);
        const result &one = again["https://a.pl/x?y=1#z"];
        QCOMPARE(int(one.reply.state), int(linkState::moved));
        QCOMPARE(one.reply.movedTo, moved.reply.movedTo);
        QCOMPARE(one.reply.type, QString("a b"));
        QCOMPARE(one.reply.size, moved.reply.size);
        QCOMPARE(one.date, moved.date);
        QCOMPARE(again["http://a.pl/"].reply.reason, QString::fromUtf8("The certificate is \xc5\xbc"));
        QCOMPARE(written(again, m_now), text);
    }

    void oddLines_data()
    {
        const rows<int> row;
        row("http://a.pl\t2026-11-25T12:00:00Z\tanswers\t200\t\t\t-1\t", 1);
        row("http://a.pl\t2026-11-25T12:00:00Z\tmoved\t200\thttp://b.pl/\t\t-1\t", 1);
        row("http://a.pl\t2026-11-25T12:00:00Z\tmoved\t200\tjavascript:x\t\t-1\t", 0);
        row("http://a.pl\t2026-11-25T12:00:00Z\tanswers\t200\t\t\t-1", 0);
        row("http://a.pl\tyesterday\tanswers\t200\t\t\t-1\t", 0);
        row("http://a.pl\t2026-11-25T12:00:00Z\tflies\t200\t\t\t-1\t", 0);
        row("\t2026-11-25T12:00:00Z\tanswers\t200\t\t\t-1\t", 0);
        row("\n\x01", 0);
    }
    void oddLines() { QCOMPARE(linkExamination::read(tag()).size(), std::get<0>(fetch<int>())); }

    // Two programs write the same file.
    void keptTogether()
    {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const auto of = [&now](const QString &link) { result one;
            one.reply.link = link;
            one.reply.state = linkState::missing;
            one.date = now;
            return one; };
        QVERIFY(keep({{"http://a.pl/1", of("http://a.pl/1")}}));
        QVERIFY(keep({{"http://a.pl/2", of("http://a.pl/2")}}));
        QVERIFY(load().contains("http://a.pl/1") && load().contains("http://a.pl/2"));
    }

    void freshness_data()
    {
        using enum linkState;
        const rows<linkState, int, int, bool> row;
        row("today", answers, 0, 30, true);
        row("29 days", moved, 29, 30, true);
        row("30 days", missing, 30, 30, false);
        row("no answer, today", silent, 0, 30, true);
        row("no answer, yesterday", unreachable, 1, 30, false);
        row("told to ask", answers, 0, 0, false);
        row("from the future", answers, -2, 30, false);
    }
    void freshness()
    {
        const auto [state, daysAgo, days, fresh] = fetch<linkState, int, int, bool>();
        QCOMPARE(isFresh(made("x", state, daysAgo), days, m_now), fresh);
    }

    void doubts_data()
    {
        const rows<QString, QString, bool> row;
        row("http://a.pl/x.pdf", "https://a.pl/x.pdf", "application/pdf", false);
        row("http://a.pl/x.pdf", "https://a.pl/lit/x", "application/pdf", false);
        row("http://a.pl/x.pdf", "https://a.pl/y.pdf", "", false);
        row("http://a.pl/x.PDF", "https://a.pl/products", "text/html", true);
        row("http://a.pl/x.pdf", "https://a.pl/y.pdf ", "text/html", true);
        row("http://a.pl/product?x", "https://a.pl/product/x", "text/html", false);
        row("http://a.pl/product", "https://a.pl/", "text/html", true);
        row("http://a.pl", "https://a.pl/", "text/html", false);
        row("http://me:pw@a.pl/x", "http://a.pl/y", "", true);
    }
    void doubts()
    {
        const auto [after, type, doubtful] = fetch<QString, QString, bool>();
        linkReply reply;
        reply.link = tag();
        reply.movedTo = after;
        reply.type = type;
        QCOMPARE(isDoubtful(reply), doubtful);
    }

    void changes()
    {
        kiv_mat_databaseStruct database;
        materialStruct *first = material(database, "G", "K1", "one");
        manufacturer(first, "M", "1", "http://a.pl/x.pdf");
        appendTo(supplier(first, "S")->files)->name = "http://a.pl/x.pdf";
        materialStruct *second = material(database, "G", "K2", "two");
        manufacturer(second, "M", "2", "http://a.pl/x.pdf");
        manufacturer(second, "M", "3", " ");
        const auto links = linksOf(database);
        QCOMPARE(links.size(), 3U);
        QCOMPARE(toExamine(links, {}, 30, m_now), QStringList("http://a.pl/x.pdf"));
        QVERIFY(toExamine(links, {{"http://a.pl/x.pdf", made("http://a.pl/x.pdf", linkState::moved)}}, 30, m_now)
                    .isEmpty());
        // Of the material that is meant only, in both places.
        const auto changed = changesOf(database, {{"K1", "http://a.pl/x.pdf", "http://b.pl/y.pdf"},
                                                  {"K2", "http://a.pl/gone.pdf", "http://b.pl/z.pdf"}});
        QCOMPARE(changed.size(), 2U);
        firmOperations::applyNames(changed);
        QCOMPARE(first->suppliers.items[0]->files.items[0]->name, QString("http://b.pl/y.pdf"));
        QCOMPARE(second->manufacturers.items[0]->files.items[0]->name, QString("http://a.pl/x.pdf"));
    }

    void names_data()
    {
        const rows<QString> row;
        row("http://a.pl/lit/LM317.pdf", "LM317-");
        row("http://a.pl/..%2f..%2fetc/pass wd.pdf", "pass_wd-");
        row("http://a.pl/%2e%2e/%2e%2e.pdf", "_-");
        row("http://a.pl/C:%5Cx%3A.pdf", "C_x_-");
        row("http://a.pl/con", "con-");
        row("http://a.pl", "a_pl-");
        row("http://a.pl/\xc5\xbc\xc3\xb3.pdf", "_-");
    }
    void names()
    {
        const QString base = datasheetCopies::baseOf(tag());
        const QString name = QFileInfo(base).fileName();
        QCOMPARE(QFileInfo(base).path(), m_folder->path("_files/datasheets"));
        QVERIFY2(QRegularExpression("^[A-Za-z0-9_]{1,60}-[0-9a-f]{12}$").match(name).hasMatch(), qPrintable(name));
        QVERIFY2(name.startsWith(std::get<0>(fetch<QString>())), qPrintable(name));
    }

    void oneNameForEachLink()
    {
        using datasheetCopies::baseOf;
        const QString base = baseOf("http://a.pl/x.pdf?id=1");
        QCOMPARE(baseOf(" http://me:pw@a.pl/x.pdf?id=1#page=2"), base);
        QVERIFY(baseOf("http://a.pl/x.pdf?id=2") != base && baseOf("http://b.pl/x.pdf?id=1") != base);
        QVERIFY(baseOf("http://a.pl/" + QString(300, 'x')).size() < m_folder->path().size() + 100);
        QVERIFY(baseOf("file:///etc/passwd").isEmpty() && baseOf("").isEmpty());
    }

    void copiesWithoutNetwork()
    {
        const QString link = "http://a.pl/x.pdf";
        const QString moved = "https://b.pl/x";
        QCOMPARE(datasheetCopies::toOpen(QUrl(link), false), QUrl(link));
        const QString copy = datasheetCopies::baseOf(link) + ".pdf";
        m_folder->write(QDir(m_folder->path()).relativeFilePath(copy), "%PDF-");
        const auto known = datasheetCopies::names();
        QCOMPARE(datasheetCopies::of(link, &known), copy);
        QCOMPARE(datasheetCopies::toOpen(QUrl(link), false), QUrl::fromLocalFile(copy));
        QCOMPARE(datasheetCopies::toOpen(QUrl(link), true), QUrl(link));
        datasheetCopies::follow(link, moved);
        QCOMPARE(testSupport::read(datasheetCopies::of(moved)), QByteArray("%PDF-"));
    }

    void wordsAreDifferent()
    {
        QSet<QString> all;
        for (int state = 0; state <= int(linkState::notSaved); ++state)
            all.insert(word(linkState(state)));
        QCOMPARE(all.size(), int(linkState::notSaved) + 1);
        linkReply reply;
        reply.state = linkState::missing;
        reply.status = 404;
        QCOMPARE(caption(reply), QString("is gone (404)"));
        reply.state = linkState::moved;
        QCOMPARE(caption(reply), QString("moved for good"));
    }
};

KIVZP_TEST(tst_linkExamination)
#include "tst_linkExamination.moc"
