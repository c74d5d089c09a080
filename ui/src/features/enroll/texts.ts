// The enrolment screen's fixed texts, exactly as the teacher sees them.

export const TEXTS = {
  title: 'Enroll Students',
  addTitle: 'Add New Students',
  fullName: 'Full Name',
  username: 'Username',
  classLevel: 'Class',
  namePlaceholder: 'e.g. Chiamaka Okafor',
  usernamePlaceholder: 'auto-generated',
  removeRow: 'Remove this row',
  addRow: 'Add another student',
  defaultPassword: 'Default password:',
  passwordHint: 'Students can change it later',
  enroll: 'Enroll Students',
  enrolling: 'Enrolling...',
  enrolled: (n: number) => `Enrolled Students (${n})`,
  loading: 'Loading...',
  none: 'No students enrolled yet.',
  name: 'Name',
  joined: 'Joined',
  actions: 'Actions',
  remove: (name: string) => `Remove ${name}`,
  noRows: 'Please fill in at least one student',
  success: (n: number) => `Successfully enrolled ${n} student(s)!`,
  failed: 'Failed to enroll students. Please try again.',
  confirmRemove: (name: string) => `Remove ${name} from the system?`,
} as const;

// Console prefixes of failures the teacher is not shown.
export const LOG = {
  load: 'Failed to load users:',
  delete: 'Failed to delete user:',
  password: 'Failed to load the default password:',
} as const;
