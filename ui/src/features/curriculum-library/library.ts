import type { DropdownOption } from '@/components/ui/Dropdown';
import type { Subject } from '@/lib/types';
import { SOURCE_TYPE_LABELS } from './texts';

/** One option per subject name, in plain character-code order: a name exists once per class level. */
export function subjectOptions(subjects: Subject[]): DropdownOption[] {
  return [...new Set(subjects.map((s) => s.name))].sort().map((name) => ({ label: name, value: name }));
}

/** Today's date in UTC, year-month-day: the version of an exported pack. */
export function utcDate(now = new Date()): string {
  return now.toISOString().slice(0, 10);
}

/** A document's chip label; a source type the form does not offer (from a pack, say) shows as it is. */
export function sourceTypeLabel(sourceType: string): string {
  return Object.hasOwn(SOURCE_TYPE_LABELS, sourceType) ? SOURCE_TYPE_LABELS[sourceType] : sourceType;
}
