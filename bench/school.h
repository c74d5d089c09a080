#pragma once

#include <random>
#include <span>
#include <string>
#include <vector>

#include "commands/progress.h"
#include "db/connection.h"

namespace orvane::bench {

// Adds `students` students "bench-0", "bench-1", … in turn to the given class levels, each with a progress
// row on each of the first `topics` seeded topics (in id order), scores drawn with a fixed seed. Returns
// the students' ids.
inline std::vector<std::string> add_school(Db& db, int students, int topics, std::span<const char* const> class_levels) {
    std::mt19937 random(42);
    std::uniform_real_distribution<double> score(0, 100);
    std::vector<std::string> topic_ids;
    {
        auto stmt = db.prepare("SELECT id FROM topics ORDER BY id LIMIT ?1");
        stmt.bind(1, topics);
        while (stmt.step()) topic_ids.push_back(stmt.text(0));
    }
    std::vector<std::string> ids;
    Transaction transaction(db);
    for (int i = 0; i < students; ++i) {
        const std::string& id = ids.emplace_back("bench-" + std::to_string(i));
        db.execute("INSERT INTO students (id, full_name, class_level) VALUES (?1, ?2, ?3)", id,
                   "Student " + std::to_string(i), class_levels[i % class_levels.size()]);
        for (const std::string& topic : topic_ids) {
            const double s = score(random);
            db.execute("INSERT INTO student_progress (id, student_id, topic_id, status, score, mastery_level, "
                       "last_accessed) VALUES (?1, ?2, ?3, 'completed', ?4, ?5, datetime('now'))",
                       id + "-" + topic, id, topic, s, mastery_level(s));
        }
    }
    transaction.commit();
    db.exec("ANALYZE");
    return ids;
}

}  // namespace orvane::bench
