import type { DropdownOption } from './Dropdown';

export const CLASS_LEVELS = ['Pry 5', 'Pry 6', 'JSS1', 'JSS2', 'JSS3', 'SS1', 'SS2', 'SS3'] as const;

/** The eight class levels as dropdown options, label equal to value. */
export const CLASS_LEVEL_OPTIONS: DropdownOption[] = CLASS_LEVELS.map((level) => ({ label: level, value: level }));
