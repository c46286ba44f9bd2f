#pragma once

#include <curl/curl.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Bytes.h"

namespace Engine {

// An HTTP request. All requests share one libcurl multi handle that the network phase of every frame polls
// without waiting, so no request blocks a frame. The engine holds a request while it is in flight; callers
// hold it through shared_ptr and may drop it at any time.
//
//   auto request = WebRequest::Post(url, body);
//   request->SetRequestHeader("Content-Type", "application/json");
//   request->SetTimeout(10);
//   request->Send();
//   co_await WaitUntil([&] { return request->IsDone(); });
//
// A transfer error, a time-out, an abort or an HTTP status of 400 or above ends the request as failed with
// an error text ("HTTP/1.1 500 Internal Server Error" for a status). The reply bytes are kept in every case.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    enum class Method { Get, Post };

    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body);

    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Before Send. Headers go out in the order they were set.
    void SetRequestHeader(std::string name, std::string value);
    // Seconds of real time (DeviceClock::SteadySeconds) from Send until the request fails with "Request
    // timeout", checked every frame; 0 (the default) sets none.
    void SetTimeout(double seconds);
    // A reply longer than this fails with "Reply larger than N bytes" as soon as it grows past it; 0 (the
    // default) sets no limit.
    void SetMaxReplySize(std::size_t bytes);

    void Send();
    // Ends an unfinished request as failed with "Request aborted".
    void Abort();

    const std::string& Url() const { return url_; }
    Method GetMethod() const { return method_; }

    bool IsDone() const { return state_ == State::Done; }
    // Done without an error.
    bool Succeeded() const { return IsDone() && error_.empty(); }
    // The reply's HTTP status; 0 while none arrived.
    long ResponseCode() const { return responseCode_; }
    const std::string& Error() const { return error_; }
    const Bytes& Data() const { return data_; }
    std::string Text() const { return AsText(data_); }
    // 0..1 each; 1 once done successfully. Download progress stays 0 while the reply's length is unknown.
    float UploadProgress() const;
    float DownloadProgress() const;

    // The shared multi handle, for a caller that waits for network activity between frames (tests, tools).
    static CURLM* MultiHandle();
    // How many requests are in flight.
    static std::size_t InFlightCount();

private:
    enum class State { Created, InFlight, Done };
    friend struct WebRequestMulti;

    WebRequest(Method method, std::string url, std::string body);
    void Finish(CURLcode result);
    void Fail(std::string error);
    // Detaches from `multi` (when given) and frees the transfer.
    void ReleaseHandle(CURLM* multi);

    static size_t OnData(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);
    static int OnProgress(void* self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal,
                          curl_off_t ulNow);

    Method method_;
    std::string url_;
    std::string body_;
    std::vector<std::pair<std::string, std::string>> headers_;
    double timeout_ = 0;
    std::size_t maxReplySize_ = 0;
    bool replyTooLarge_ = false;
    double startTime_ = 0;
    State state_ = State::Created;
    CURL* easy_ = nullptr;
    curl_slist* headerList_ = nullptr;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
    std::string statusLine_;
    long responseCode_ = 0;
    std::string error_;
    Bytes data_;
    curl_off_t dlTotal_ = 0, dlNow_ = 0, ulTotal_ = 0, ulNow_ = 0;
};

}  // namespace Engine
