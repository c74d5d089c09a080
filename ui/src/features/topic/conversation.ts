import { utcDate } from '@/lib/stored-time';

/**
 * The tutor's conversation id: one conversation per student, topic name and UTC
 * day. The topic part is the name's first 20 characters (UTF-16 code units),
 * each run of white space in them made one "-".
 */
export function conversationIdFor(studentId: string, topicName: string, now: Date = new Date()): string {
  return `${studentId}-${topicName.slice(0, 20).replace(/\s+/g, '-')}-${utcDate(now)}`;
}
