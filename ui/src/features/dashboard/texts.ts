// The dashboard's fixed texts, exactly as the teacher sees them.

export const TEXTS = {
  title: 'Dashboard',
  classChoice: 'Class',
  maximise: 'Full screen',
  overallScore: 'Overall Class Score',
  gradeAverage: 'Grade average: ',
  workAssigned: 'Work Assigned',
  totalStudents: 'Total students: ',
  ofClass: ' of class',
  mastered: 'Mastered',
  workingTowards: 'Working Towards',
  needsAttention: 'Needs Attention',
  proficiency: 'Students Proficiency',
  learningObjectives: 'Learning Objectives',
  allStrands: 'All Strands',
  noStudents: 'No students found.',
  suspended: 'Suspended',
  editTooltip: 'Edit name / class',
  suspendTooltip: 'Suspend',
  reactivateTooltip: 'Reactivate',
  deleteTooltip: (name: string) => `Delete ${name}`,
  confirmStatus: (status: 'active' | 'suspended', name: string) =>
    `${status === 'suspended' ? 'Suspend' : 'Reactivate'} ${name}?` +
    (status === 'suspended' ? ' They will no longer be able to log in.' : ''),
  confirmDelete: (name: string) => `Delete ${name} and all their data? This cannot be undone.`,
  editTitle: 'Edit Student',
  fullName: 'Full Name',
  classLabel: 'Class (change to upgrade)',
  save: 'Save Changes',
  cancel: 'Cancel',
  close: 'Close',
  nameEmpty: 'Name cannot be empty.',
  updateFailed: 'Could not update the student.',
} as const;

export const COLUMNS = [
  'Full Name',
  'Work Completed',
  'Average Score',
  'Needing Attention',
  'Working Towards',
  'Mastered',
] as const;
export const ACTIONS_COLUMN = 'Actions';

// Console prefixes of failures the teacher is not shown.
export const LOG = {
  load: 'Failed to load dashboard data:',
  status: 'Failed to update student status:',
  delete: 'Failed to delete student:',
} as const;
