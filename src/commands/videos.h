#pragma once

// Topic videos: YouTube videos filed under a subject and a topic.

#include <optional>
#include <string>

#include "commands/args.h"
#include "db/connection.h"
#include "platform/json.h"

namespace orvane {

struct TopicVideo {
    std::string id;
    std::string title;
    std::optional<std::string> youtube_id;
    std::string subject;
    std::optional<std::string> topic;
    std::optional<std::string> class_level;
    std::optional<int32_t> duration_seconds;
    std::optional<std::string> description;
    std::string source;
    std::string created_at;

    Json to_json() const;
};

namespace commands {
Json add_topic_video(Db& db, const Args& args);
Json get_topic_videos(Db& db, const Args& args);
}  // namespace commands

}  // namespace orvane
