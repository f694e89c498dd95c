// A web server that answers by path, counts who is there at once, and can be silent, cut a
// connection or speak TLS with a certificate of its own.
#pragma once

#include "testSupport.h"

#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>

namespace testSupport {

class linkServer : public QTcpServer
{
public:
    struct request
    {
        QByteArray method;
        QByteArray path;
        QString host; // that it came in for
        qint64 at;    // milliseconds
    };
    QByteArray certificate; // of a file with key and certificate; empty: no TLS
    QList<request> requests;
    QHash<QString, int> open; // by host
    QHash<QString, int> mostOpen;
    int mostOpenAtAll = 0;

    linkServer()
    {
        m_clock.start();
        listen(QHostAddress::AnyIPv4);
    }
    QString link(const QString &path, const QString &host = "127.0.0.1") const
    {
        return QString("%1://%2:%3%4")
            .arg(certificate.isEmpty() ? "http" : "https", host, QString::number(serverPort()), path);
    }
    int count(const QByteArray &method) const
    {
        return int(
            std::count_if(requests.begin(), requests.end(), [&](const auto &one) { return one.method == method; }));
    }

protected:
    void incomingConnection(qintptr handle) override
    {
        auto *socket = new QSslSocket(this);
        socket->setSocketDescriptor(handle);
        if (!certificate.isEmpty()) {
            socket->setLocalCertificate(QSslCertificate(certificate));
            socket->setPrivateKey(QSslKey(certificate, QSsl::Ec));
            socket->startServerEncryption();
        }
        connect(socket, &QSslSocket::readyRead, this, [this, socket] { answer(socket); });
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    }

private:
    static QByteArray head(const char *status, const QByteArray &type, qint64 length, const QByteArray &more = {})
    {
        return QByteArray("HTTP/1.1 ") + status + "\r\nConnection: close\r\nContent-Type: " + type
               + "\r\nContent-Length: " + QByteArray::number(length) + "\r\n" + more + "\r\n";
    }

    void answer(QSslSocket *socket)
    {
        QByteArray text = socket->property("text").toByteArray() + socket->readAll();
        socket->setProperty("text", text);
        if (!text.endsWith("\r\n\r\n"))
            return;
        socket->setProperty("text", QByteArray());
        const QString host = socket->localAddress().toString();
        const request asked{text.split(' ').value(0), text.split(' ').value(1), host, m_clock.elapsed()};
        requests.append(asked);
        mostOpen[host] = std::max(mostOpen[host], ++open[host]);
        int all = 0;
        for (int one : qAsConst(open))
            all += one;
        mostOpenAtAll = std::max(mostOpenAtAll, all);
        connect(socket, &QSslSocket::disconnected, this, [this, host] { --open[host]; });
        const QPointer<QSslSocket> to = socket;
        QTimer::singleShot(asked.path.startsWith("/slow") ? 60 : 0, this, [this, to, asked] {
            if (to)
                send(to, asked);
        });
    }

    void send(QSslSocket *socket, const request &asked)
    {
        const QByteArray pdf = "%PDF-1.4\n" + QByteArray(3000, 'x');
        const bool isHead = asked.method == "HEAD";
        const auto document = [&](const QByteArray &type, const QByteArray &content) {
            return head("200 OK", type, content.size()) + (isHead ? QByteArray() : content);
        };
        static const QRegularExpression redirect("^/(\\d\\d\\d)(.*)$");
        const auto match = redirect.match(asked.path);
        const QByteArray path = asked.path.split('?').first();
        QByteArray reply;
        if (match.hasMatch()) // "/301/x" leads to "/x", "/404" to nothing
            reply = head(match.captured(1).toLatin1(), "text/html", 0,
                         match.captured(2).isEmpty() ? QByteArray("WWW-Authenticate: Basic realm=\"x\"\r\n")
                                                     : "Location: " + match.captured(2).toLatin1() + "\r\n");
        else if (path == "/loop")
            reply = head("302 Found", "text/html", 0, "Location: /loop\r\n");
        else if (path == "/away")
            reply = head("301 Gone", "text/html", 0, "Location: ftp://127.0.0.1/a.pdf\r\n");
        else if (path == "/account")
            reply = head("301 Gone", "text/html", 0,
                         "Location: http://u:secret@127.0.0.1:" + QByteArray::number(serverPort()) + "/a.pdf\r\n");
        else if (path == "/nohead" && isHead)
            reply = head("405 No", "text/html", 0);
        else if (path == "/nohead" || path == "/endless") // a body that never ends
            reply = head("200 OK", "application/pdf", 99'000'000) + pdf;
        else if (path == "/page.pdf")
            reply = document("application/pdf", "<html>" + QByteArray(3000, ' '));
        else if (path == "/picture")
            reply = document("text/plain", QByteArray("\x89PNG\r\n\x1a\n...", 11));
        else if (path == "/empty")
            reply = document("application/pdf", "");
        else if (path == "/big.pdf")
            reply = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + pdf.repeated(40);
        else if (path == "/cut.pdf")
            reply = head("200 OK", "application/pdf", pdf.size() + 1000) + (isHead ? QByteArray() : pdf);
        else if (path.startsWith("/hang"))
            return;
        else if (!path.startsWith("/drop"))
            reply = document("application/pdf; charset=x", pdf);
        if (!reply.isEmpty())
            socket->write(reply);
        if (path != "/endless" && !(path == "/nohead" && !isHead))
            socket->disconnectFromHost();
    }

    QElapsedTimer m_clock;
};

} // namespace testSupport
