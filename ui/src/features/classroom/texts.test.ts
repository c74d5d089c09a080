import { expect, it } from 'vitest';
import { spokenFeedback } from './texts';

it.each([
  ['Good.', 'Try again', 'Good. Try again'],
  ['Good', 'Try again', 'Good. Try again'],
  ['Good try!', 'Add only the tops.', 'Good try! Add only the tops.'],
  ['Is it a half?', 'Look again.', 'Is it a half? Look again.'],
  ['Well done! Three fifths.', null, 'Well done! Three fifths.'],
  ['Well done', '', 'Well done'],
  ['', 'Add only the tops.', 'Add only the tops.'],
  [null, null, ''],
])('feedback %j and remediation %j are spoken as %j', (feedback, remediation, spoken) => {
  expect(spokenFeedback(feedback, remediation)).toBe(spoken);
});
