// Test helper: a local HTTPS server for the updaters. Its certificate is made
// at test time with openssl and is trusted only by the configuration that
// clientConfiguration() returns. Each path answers as its route says.
#pragma once

#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

// Wraps each accepted connection in a server-side QSslSocket, waits for a complete request head,
// records the path and header lines, and answers from routes. A path without a route gets an empty
// 404. Every answer it sends carries "Connection: close", so a socket serves one request.
class UpdateTestServer : public QTcpServer
{
public:
    // Each field bends one part of the answer; with the defaults the answer is a 200 with the
    // whole body in one piece and a true Content-Length.
    struct Route
    {
        int status = 200;
        QByteArray body;
        QByteArray location;       // Location header of a redirect
        bool contentLength = true; // false: the body ends when the connection closes
        qint64 claimedLength = -1; // a Content-Length other than the body's
        QByteArray lengthText;     // a Content-Length text of any kind
        QByteArray encoding;       // a Content-Encoding
        bool chunked = false;      // chunked framing, no Content-Length
        int chunks = 1;            // the body in this many pieces ...
        int chunkDelayMs = 0;      // ... this far apart
        // For example, piecesSent = 1 with chunks = 3 writes the first piece and then closes the
        // connection, so the client sees a cut body.
        int piecesSent = -1;       // only this many pieces, then the connection closes
        bool stallAfterFirstChunk = false;
        bool silent = false; // reads the request and never answers
    };

    bool start()
    {
        if (!mFolder.isValid()) {
            return false;
        }
        const QString key = mFolder.filePath("key.pem");
        const QString cert = mFolder.filePath("cert.pem");
        QProcess openssl;
        openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                                  "-keyout", key, "-out", cert, "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                                  "subjectAltName=IP:127.0.0.1,DNS:localhost"});
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) {
            qWarning() << "openssl failed" << openssl.readAllStandardError();
            return false;
        }
        QFile keyFile(key);
        QFile certFile(cert);
        if (!keyFile.open(QIODevice::ReadOnly) || !certFile.open(QIODevice::ReadOnly)) {
            return false;
        }
        mKey = QSslKey(keyFile.readAll(), QSsl::Ec);
        mCertificate = QSslCertificate(certFile.readAll());
        return !mKey.isNull() && !mCertificate.isNull() && listen(QHostAddress::LocalHost);
    }

    // serverPort() is 0 until listen has succeeded in start().
    QString base() const { return QStringLiteral("https://127.0.0.1:%1").arg(serverPort()); }
    QString url(const QString& path) const { return base() + path; }

    // Replaces the default CA list with only this server's certificate, so a client using this
    // configuration accepts this server and no public authority.
    QSslConfiguration clientConfiguration() const
    {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setCaCertificates({mCertificate});
        return configuration;
    }

    QHash<QString, Route> routes;
    QStringList requested;            // paths in the order they were asked for
    QList<QByteArray> requestHeaders; // the header lines of each request, in the same order

protected:
    // Each socket's request bytes are buffered until the blank line that ends the head; a request
    // body is never read. The disconnected connection frees the socket.
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(mCertificate);
        socket->setPrivateKey(mKey);
        // No client certificate is asked for.
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QSslSocket::readyRead, socket, [this, socket] {
            QByteArray& buffer = mBuffers[socket];
            buffer += socket->readAll();
            const qsizetype end = buffer.indexOf("\r\n\r\n");
            if (end < 0) {
                return;
            }
            // The target is the second word of the request line: "GET /fw.bin HTTP/1.1" gives
            // "/fw.bin". A malformed line gives an empty target, which has no route and gets the
            // 404.
            const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
            // Stores the lines between the request line and the blank line, without either of
            // them.
            requestHeaders << buffer.left(end).mid(buffer.indexOf("\r\n") + 2);
            // Dropping the buffer means any later bytes on this socket start a new head.
            mBuffers.remove(socket);
            answer(socket, requestLine.value(1));
        });
        socket->startServerEncryption();
    }

private:
    void answer(QSslSocket* socket, const QByteArray& target)
    {
        const QString path = QString::fromUtf8(target);
        requested << path;
        if (!routes.contains(path)) {
            socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        const Route route = routes.value(path);
        // A silent route records the request and leaves the socket open with no reply, so the
        // client has to time out.
        if (route.silent) {
            return;
        }
        // Only the status code varies; the reason phrase is a fixed "X".
        QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + " X\r\nConnection: close\r\n";
        if (!route.location.isEmpty()) {
            head += "Location: " + route.location + "\r\n";
        }
        if (!route.encoding.isEmpty()) {
            head += "Content-Encoding: " + route.encoding + "\r\n";
        }
        // Framing precedence: chunked wins, then a literal lengthText, then a length taken from
        // claimedLength or the body size. With contentLength false and neither of the others set,
        // no length is sent and the close ends the body.
        if (route.chunked) {
            head += "Transfer-Encoding: chunked\r\n";
        } else if (!route.lengthText.isEmpty()) {
            head += "Content-Length: " + route.lengthText + "\r\n";
        } else if (route.contentLength) {
            head += "Content-Length: " +
                    QByteArray::number(route.claimedLength >= 0 ? route.claimedLength : route.body.size()) + "\r\n";
        }
        socket->write(head + "\r\n");
        // A chunk count below 1 counts as 1. piece is the ceiling of size / chunks: a 10-byte body
        // in 3 chunks gives pieces of 4, 4 and 2.
        const int chunks = qMax(1, route.chunks);
        const int sent = route.piecesSent >= 0 ? qMin(route.piecesSent, chunks) : chunks;
        const qsizetype piece = (route.body.size() + chunks - 1) / chunks;
        for (int i = 0; i < chunks; ++i) {
            QByteArray part = route.body.mid(i * piece, piece);
            if (route.chunked) {
                const QByteArray framed =
                    part.isEmpty() ? QByteArray() : QByteArray::number(part.size(), 16) + "\r\n" + part + "\r\n";
                // In chunked mode each non-empty piece gets its hex size line, and the last piece
                // also carries the terminating zero chunk. A piece that is never sent therefore
                // also leaves out the terminator.
                part = framed + (i == chunks - 1 ? "0\r\n\r\n" : "");
            }
            // The connection closes after the last piece actually sent, not after the last piece
            // of the body.
            const bool last = i == sent - 1;
            // Each piece goes out i * chunkDelayMs after the head. The socket is the timer's
            // context, so the timer of a deleted socket never fires. route is captured by value,
            // so later edits to routes do not touch pieces already scheduled.
            QTimer::singleShot(i * route.chunkDelayMs, socket, [socket, part, last, route, i, sent] {
                // With stallAfterFirstChunk only piece 0 is written, and it closes nothing unless
                // it is also the last piece sent, so the client waits on an open socket.
                if ((route.stallAfterFirstChunk && i > 0) || i >= sent) {
                    return;
                }
                socket->write(part);
                if (last) {
                    socket->disconnectFromHost();
                }
            });
        }
    }

    QTemporaryDir mFolder;
    QSslKey mKey;
    QSslCertificate mCertificate;
    // Holds partial request heads, keyed by socket; an entry is removed as soon as its head is
    // complete.
    QHash<QSslSocket*, QByteArray> mBuffers;
};
