// One HTTP/1.1 GET over a plain POSIX socket, bounded in time and memory: the update check's
// only request. Everything from the name look-up to the last byte of the body runs against one
// deadline; the reply is read as it arrives and given up the moment it passes its caps, so a
// hostile or broken server costs at most the deadline and a few tens of kilobytes.
//
// Limits: "http" URLs only (no TLS); no redirects are followed (a 3xx is an answer like any
// other); no keep-alive; header lines beyond kHttpHeaderCap bytes in all end the request.
#pragma once
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/archive.h"

namespace ralvik {

// All header lines of the reply together, status line included (bytes).
inline constexpr std::size_t kHttpHeaderCap = 16 * 1024;
// One chunk-size line of a chunked body (bytes).
inline constexpr std::size_t kHttpChunkLineCap = 1024;

struct HttpGetRequest {
    std::string url;               // http://host[:port]/path, host may be an [IPv6] literal
    std::string proxyHost;         // empty: connect to the URL's host
    std::uint16_t proxyPort = 0;   // used with proxyHost
    std::chrono::steady_clock::time_point deadline;
    std::size_t bodyCap = 64 * 1024;
    // Set from another thread to give up at once (checked at least every 50 ms).
    const std::atomic<bool>* cancel = nullptr;
};

struct HttpGetResult {
    enum class Outcome { Ok, Failed, TimedOut, TooLarge };
    Outcome outcome = Outcome::Failed;
    int status = 0;            // the status code when a status line arrived
    platform::Bytes body;      // for status 200 only, at most bodyCap bytes
};

// The reply side of HttpGet: takes the bytes as they come off the connection, in pieces of any
// size, and keeps only the decoded body. Once it has said Done, Failed or TooLarge it says so
// again for whatever follows. Done comes for a status other than 200 as soon as the header
// block is in (no body kept), and for 200 when the body is complete.
class HttpReplyReader {
public:
    enum class State { More, Done, Failed, TooLarge };
    explicit HttpReplyReader(std::size_t bodyCap);
    ~HttpReplyReader();
    HttpReplyReader(const HttpReplyReader&) = delete;
    HttpReplyReader& operator=(const HttpReplyReader&) = delete;

    State Feed(std::string_view bytes);
    // The connection ended: Done for a body that ends with the connection, else Failed.
    State Close();
    int status() const;            // 0 until a final status line was read
    platform::Bytes& body();       // the decoded body so far (status 200 only)

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

// Runs the request to completion or to its deadline. A reply with a status other than 200 ends
// as soon as its headers are in: Ok with that status and no body. For status 200: Content-Length
// above bodyCap is refused before any body byte is read (TooLarge); a chunked or unbounded body
// is read until it ends and given up once it passes bodyCap (TooLarge).
HttpGetResult HttpGet(const HttpGetRequest& request);

}  // namespace ralvik
