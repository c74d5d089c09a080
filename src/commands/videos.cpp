/*
 * Stores and lists YouTube videos filed under a subject and a topic. add_topic_video builds a
 * TopicVideo from the command's arguments, inserts it through Db::execute and returns it as JSON.
 * get_topic_videos reads the matching rows newest first and sends each one through the same
 * TopicVideo::to_json, so both commands give the same JSON shape.
 */
#include "commands/videos.h"

#include "platform/clock.h"
#include "platform/uuid.h"

namespace orvane {
namespace {

// The source is written into the SQL as 'youtube' rather than bound. duration_seconds is left
// NULL, and created_at falls to the column default, datetime('now').
constexpr const char* kInsertVideo =
    "INSERT INTO videos (id, title, youtube_id, subject, topic, class_level, description, source) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, 'youtube')";
// The column order matches TopicVideo's field order, and get_topic_videos reads the columns by
// position 0 to 9.
constexpr const char* kSelectVideos =
    "SELECT id, title, youtube_id, subject, topic, class_level, duration_seconds, description, source, created_at "
    "FROM videos WHERE subject = ?1 AND topic = ?2 ORDER BY created_at DESC";

}  // namespace

Json TopicVideo::to_json() const {
    return Json{{"id", id},
                {"title", title},
                {"youtube_id", nullable(youtube_id)},
                {"subject", subject},
                {"topic", nullable(topic)},
                {"class_level", nullable(class_level)},
                {"duration_seconds", nullable(duration_seconds)},
                {"description", nullable(description)},
                {"source", source},
                {"created_at", created_at}};
}

namespace commands {

Json add_topic_video(Db& db, const Args& args) {
    // The id is new for each call. duration_seconds stays empty, and created_at stays empty until
    // after the insert.
    TopicVideo video{new_uuid(),           args.str("title"),      args.str("youtubeId"),
                     args.str("subject"),  args.str("topic"),      args.str("classLevel"),
                     std::nullopt,         args.opt_str("description"), "youtube", ""};
    db.execute(kInsertVideo, video.id, video.title, video.youtube_id, video.subject, video.topic, video.class_level,
               video.description);
    // Built from the values in hand: the stored row keeps the database's own time form.
    video.created_at = clock::now_rfc3339();
    return video.to_json();
}

Json get_topic_videos(Db& db, const Args& args) {
    auto stmt = db.prepare(kSelectVideos);
    stmt.bind_all(args.str("subject"), args.str("topic"));
    Json videos = Json::array();
    // A row whose stored type does not match its read fails the whole list with DbError instead of
    // being skipped. An example is a NULL in title.
    for_each_row_or_fail(stmt, [&](const Stmt& row) {
        videos.push_back(TopicVideo{row.text(0), row.text(1), row.opt_text(2), row.text(3), row.opt_text(4),
                                    row.opt_text(5), row.opt_i32(6), row.opt_text(7), row.text(8), row.text(9)}
                             .to_json());
    });
    return videos;
}

}  // namespace commands
}  // namespace orvane
