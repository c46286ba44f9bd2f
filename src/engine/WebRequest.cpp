/*
 * Runs HTTP requests without blocking, on one curl multi handle shared by the process. Send sets
 * up an easy handle and puts the request on the in-flight list; each Tick then lets curl move
 * data, during which the static callbacks fill in the reply, and afterwards collects finished and
 * timed-out transfers. A request goes from Created to InFlight to Done and is never sent twice;
 * failure is Done with an error text. The list shares ownership, so a request stays alive while
 * curl holds pointers into it. Nothing here locks, so all calls belong on one thread.
 */
#include "engine/WebRequest.h"

#include <algorithm>
#include <string_view>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/detail/FrameSystems.h"
#include "engine/detail/NoDestructor.h"

namespace Engine {

// The process-wide multi handle and the requests in flight on it.
struct WebRequestMulti {
    CURLM* multi;
    std::vector<std::shared_ptr<WebRequest>> inFlight;

    // Global initialisation has to come before any other curl call. The destructor undoes the
    // steps in reverse: easy handles, multi handle, then the library.
    WebRequestMulti() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~WebRequestMulti() {
        for (auto& request : inFlight) request->ReleaseHandle(multi);
        inFlight.clear();
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    static WebRequestMulti& Get() {
        static detail::NoDestructor<WebRequestMulti> instance;
        return *instance;
    }

    // Takes a request off the list and frees its curl handles, or gives nullptr when it is not in
    // flight. The result may be the last owner, so hold it for as long as the request is used.
    std::shared_ptr<WebRequest> Take(const WebRequest* request) {
        const auto it =
            std::find_if(inFlight.begin(), inFlight.end(), [&](const auto& r) { return r.get() == request; });
        if (it == inFlight.end()) return nullptr;
        auto taken = std::move(*it);
        inFlight.erase(it);
        taken->ReleaseHandle(multi);
        return taken;
    }

    void Tick() {
        if (inFlight.empty()) return;
        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            CURL* easy = msg->easy_handle;
            // Copied out because curl's message is no longer valid once its easy handle has been
            // removed from the multi handle.
            const CURLcode result = msg->data.result;
            const auto it = std::find_if(inFlight.begin(), inFlight.end(),
                                         [&](const auto& r) { return r->easy_ == easy; });
            if (it == inFlight.end()) continue;
            auto request = std::move(*it);
            inFlight.erase(it);
            // Finish still reads the response code from the easy handle, so the handle may be
            // released only afterwards.
            request->Finish(result);
            request->ReleaseHandle(multi);
        }
        // Timeouts are checked after finished transfers are collected, so one that completes in
        // this very Tick is not reported as timed out.
        const double now = DeviceClock::SteadySeconds();
        for (size_t i = 0; i < inFlight.size();) {
            const auto& request = inFlight[i];
            if (request->timeout_ > 0 && now - request->startTime_ >= request->timeout_) {
                // Take erases the entry, which moves the next request to index i; hence i advances
                // only in the other branch. The returned pointer keeps the request alive through
                // Fail.
                Take(request.get())->Fail("Request timeout");
            } else {
                ++i;
            }
        }
    }

    // Aborts every request in flight and drops the connections kept for reuse.
    void Reset() {
        auto requests = std::move(inFlight);
        inFlight.clear();
        for (auto& request : requests) {
            // The easy handles must leave the multi handle before it is destroyed below.
            request->ReleaseHandle(multi);
            request->Fail("Request aborted");
        }
        curl_multi_cleanup(multi);
        multi = curl_multi_init();
    }
};

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest(Method::Get, std::move(url), {}));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body) {
    return std::shared_ptr<WebRequest>(new WebRequest(Method::Post, std::move(url), std::move(body)));
}

WebRequest::WebRequest(Method method, std::string url, std::string body)
    : method_(method), url_(std::move(url)), body_(std::move(body)) {}

WebRequest::~WebRequest() {
    ReleaseHandle(nullptr);
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    if (state_ != State::Created) {
        Debug::LogError("WebRequest: header " + name + " set after Send for " + url_);
        return;
    }
    headers_.emplace_back(std::move(name), std::move(value));
}

void WebRequest::SetTimeout(double seconds) {
    // Zero, negative and NaN values all turn the timeout off.
    timeout_ = seconds > 0 ? seconds : 0;
}

void WebRequest::SetMaxReplySize(std::size_t bytes) {
    maxReplySize_ = bytes;
}

void WebRequest::Send() {
    if (state_ != State::Created) {
        Debug::LogError("WebRequest: Send called on a request already sent or aborted: " + url_);
        return;
    }
    // Fetched before curl_easy_init because the first Get is what runs curl_global_init.
    auto& multi = WebRequestMulti::Get();
    easy_ = curl_easy_init();
    if (!easy_) {
        Fail("Cannot create a transfer");
        return;
    }
    curl_easy_setopt(easy_, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // curl keeps this pointer and writes to it during the transfer, as it does with the `this`
    // pointers below, so the object must stay at its address until the handle is released.
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &WebRequest::OnData);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &WebRequest::OnHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    // Progress reports are off by default in curl; without this line OnProgress would not be
    // called.
    curl_easy_setopt(easy_, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy_, CURLOPT_XFERINFOFUNCTION, &WebRequest::OnProgress);
    curl_easy_setopt(easy_, CURLOPT_XFERINFODATA, this);
    if (method_ == Method::Post) {
        curl_easy_setopt(easy_, CURLOPT_POST, 1L);
        // The explicit size lets the body contain zero bytes. curl does not copy the body, so
        // body_ must not change during the transfer.
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, body_.data());
    }
    for (const auto& [name, value] : headers_) {
        // "Name;" is curl's form for a header with an empty value ("Name:" would remove it).
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        headerList_ = curl_slist_append(headerList_, line.c_str());
    }
    // curl does not copy this list either, so ReleaseHandle frees it only after the easy handle is
    // gone.
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerList_);

    if (const CURLMcode rc = curl_multi_add_handle(multi.multi, easy_); rc != CURLM_OK) {
        // The handle never joined the multi handle, so there is nothing to remove it from.
        ReleaseHandle(nullptr);
        Fail(curl_multi_strerror(rc));
        return;
    }
    // The timeout runs from here, so name lookup and connecting count towards it.
    startTime_ = DeviceClock::SteadySeconds();
    state_ = State::InFlight;
    // The list's share of ownership lets the caller drop its own pointer while the transfer runs.
    // This needs an object already held by a shared_ptr, as Get and Post return it.
    multi.inFlight.push_back(shared_from_this());
}

void WebRequest::Abort() {
    if (state_ == State::Done) return;
    // Holds the request until the end of the method, since the list may have had the last
    // reference. For one not yet sent this is null, and the request still ends as Done, so a later
    // Send is refused.
    const auto keep = WebRequestMulti::Get().Take(this);
    ReleaseHandle(nullptr);
    Fail("Request aborted");
}

float WebRequest::UploadProgress() const {
    if (Succeeded()) return 1.0f;
    // The total stays 0 until curl knows the size, so progress reads 0 and there is no division by
    // zero.
    return ulTotal_ > 0 ? static_cast<float>(ulNow_) / static_cast<float>(ulTotal_) : 0.0f;
}

float WebRequest::DownloadProgress() const {
    if (Succeeded()) return 1.0f;
    return dlTotal_ > 0 ? static_cast<float>(dlNow_) / static_cast<float>(dlTotal_) : 0.0f;
}

CURLM* WebRequest::MultiHandle() {
    return WebRequestMulti::Get().multi;
}

std::size_t WebRequest::InFlightCount() {
    return WebRequestMulti::Get().inFlight.size();
}

void WebRequest::Finish(CURLcode result) {
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &responseCode_);
    // Tested first because OnData stops an oversized reply by a write error, which would otherwise
    // hide the real reason. Status codes from 400 up are errors even when the transfer itself went
    // well; the reply body stays in data_.
    if (replyTooLarge_)
        Fail("Reply larger than " + std::to_string(maxReplySize_) + " bytes");
    else if (result == CURLE_OPERATION_TIMEDOUT)
        Fail("Request timeout");
    else if (result != CURLE_OK)
        Fail(errorBuffer_[0] ? errorBuffer_ : curl_easy_strerror(result));
    else if (responseCode_ >= 400)
        Fail(statusLine_.empty() ? "HTTP " + std::to_string(responseCode_) : statusLine_);
    else
        state_ = State::Done;
}

void WebRequest::Fail(std::string error) {
    error_ = std::move(error);
    state_ = State::Done;
}

// May be called repeatedly, as the pointers are cleared and curl accepts an empty list. Pass the
// multi handle whenever the easy handle has been added to it.
void WebRequest::ReleaseHandle(CURLM* multi) {
    if (easy_) {
        if (multi) curl_multi_remove_handle(multi, easy_);
        curl_easy_cleanup(easy_);
        easy_ = nullptr;
    }
    curl_slist_free_all(headerList_);
    headerList_ = nullptr;
}

size_t WebRequest::OnData(char* data, size_t size, size_t count, void* self) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data);
    auto* request = static_cast<WebRequest*>(self);
    auto& out = request->data_;
    // A limit of 0 means none. With a limit of 100 and 90 bytes stored, a chunk of 10 is taken,
    // while one of 11 is dropped whole and ends the transfer.
    if (request->maxReplySize_ > 0 && size * count > request->maxReplySize_ - out.size()) {
        request->replyTooLarge_ = true;
        return 0;  // curl ends the transfer with a write error
    }
    out.insert(out.end(), bytes, bytes + size * count);
    return size * count;
}

size_t WebRequest::OnHeader(char* data, size_t size, size_t count, void* self) {
    std::string_view line(data, size * count);
    // curl passes one header line per call. A later status line, such as the final one after "100
    // Continue", replaces the earlier one, and the line ending is cut off because the text may
    // become the error message.
    if (line.starts_with("HTTP/")) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
        static_cast<WebRequest*>(self)->statusLine_ = line;
    }
    return size * count;
}

int WebRequest::OnProgress(void* self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal,
                           curl_off_t ulNow) {
    auto* request = static_cast<WebRequest*>(self);
    request->dlTotal_ = dlTotal;
    request->dlNow_ = dlNow;
    request->ulTotal_ = ulTotal;
    request->ulNow_ = ulNow;
    // Any other value, apart from curl's own continue code, would make curl abort the transfer.
    return 0;
}

// Hands Tick and Reset to the frame loop under the Network phase; in this code only Tick moves the
// transfers forward.
detail::FrameSystem detail::WebRequestFrameSystem() {
    return {FramePhase::Network, "WebRequest", [] { WebRequestMulti::Get().Tick(); },
            [] { WebRequestMulti::Get().Reset(); }};
}

}  // namespace Engine
