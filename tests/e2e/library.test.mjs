// The teacher's main road into the knowledge base, in the real window: paste a text into the curriculum
// library, add it, and see the document and its passages, as the database holds them.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { REPO, makeHome, openWindow, saveScreenshot, signIn, sql } from './lib/app.mjs';

const WORD_FILE = join(REPO, 'ui/e2e/fixtures/fractions.docx');
const TITLE = 'Owerri Model School: JSS1 Fractions';
const PARAGRAPHS = [
  'A fraction names a part of a whole. When an orange is cut into four equal parts, each part is one quarter, ' +
    'written 1/4. The number under the line, the denominator, counts the equal parts of the whole; the number ' +
    'above it, the numerator, counts the parts we take. Three quarters, 3/4, is three of the four parts.',
  'Fractions that name the same amount are called equivalent fractions. One half is the same as two quarters and ' +
    'four eighths: 1/2 = 2/4 = 4/8. To find an equivalent fraction, multiply or divide the numerator and the ' +
    'denominator by the same number. Dividing both by their highest common factor gives the fraction in its ' +
    'lowest terms, so 6/8 becomes 3/4.',
  'To compare two fractions, write them with a common denominator. To compare 2/3 and 3/5, use fifteenths: ' +
    '2/3 = 10/15 and 3/5 = 9/15, so 2/3 is the larger. At the market, a trader who sells 2/3 of a basket of ' +
    'tomatoes has sold more than one who sells 3/5 of an equal basket.',
  'To add fractions with the same denominator, add the numerators and keep the denominator: 1/5 + 2/5 = 3/5. ' +
    'With different denominators, first write both fractions over a common denominator: 1/2 + 1/3 = 3/6 + 2/6 = 5/6.',
  'Exercise: Ngozi ate 1/4 of a loaf of bread in the morning and 3/8 of it in the evening. What fraction of the ' +
    'loaf did she eat in all, and what fraction is left? Write each answer in its lowest terms and explain your working.',
];

describe('the curriculum library in the real window', () => {
  let home;
  let window;
  before(async () => {
    home = await makeHome();
    window = await openWindow(home);
  });
  after(async () => {
    await window?.close();
    await home?.cleanup();
  });

  const shown = (selector) => window.execute(`return document.querySelector(arguments[0])?.textContent ?? null;`, selector);
  // The element handle of the first button showing exactly this text.
  const buttonWithText = async (text) => Object.values(await window.waitFor(
    `return [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === ${JSON.stringify(text)});`,
    { what: `the button "${text}"` }))[0];

  it('a teacher pastes a text, adds it, and sees the document and its passages', async () => {
    await signIn(window, 'teacher', 'mentor4821');
    await window.waitFor(`return location.pathname === '/dashboard' && !!document.querySelector('button[aria-label="Account"]');`,
      { what: 'the dashboard' });

    // Through the header's menu, as a teacher goes there.
    await window.click(await window.find('button[aria-label="Account"]'));
    await window.click(await buttonWithText('Curriculum Library'));
    await window.waitFor(`return location.pathname === '/curriculum-library' &&
      !!document.querySelector('[data-testid="library-counts"]') && !document.querySelector('[aria-label="Loading"]');`,
      { what: 'the curriculum library' });
    // The bundled pack was loaded at the first start: the counts are the database's.
    const [before] = sql(home, 'SELECT (SELECT COUNT(*) FROM curriculum_documents) AS docs, (SELECT COUNT(*) FROM curriculum_fts) AS passages');
    assert.ok(before.docs > 0);
    assert.equal(await shown('[data-testid="library-counts"]'), `${before.docs} docs · ${before.passages} passages`);

    await window.type(await window.find('input[aria-label="Document title"]'), TITLE);
    await window.click(await window.find('button[aria-label="Subject"]'));
    await window.click(await buttonWithText('Mathematics'));
    // A paste: the text area is clicked, then the whole text goes in at once, as a paste inserts it.
    const content = PARAGRAPHS.join('\n\n');
    await window.click(await window.find('textarea[aria-label="Document text"]'));
    await window.execute(`document.execCommand('insertText', false, arguments[0]);`, content);
    assert.equal(await window.execute(`return document.querySelector('textarea[aria-label="Document text"]').value;`), content);
    await window.waitFor(`return document.body.textContent.includes(${JSON.stringify(`${content.length.toLocaleString('en-US')} characters ready`)});`,
      { what: 'the character count' });
    await window.click(await buttonWithText('Add to Library'));

    const added = await window.waitFor(`return document.querySelector('[role="status"]')?.textContent;`, { timeout: 15000, what: 'the result' });
    const [document] = sql(home, `SELECT id, subject, class_level, source_type, chunk_count FROM curriculum_documents WHERE title = '${TITLE}'`);
    assert.ok(document, 'the document is stored');
    assert.ok(document.chunk_count > 1, `${document.chunk_count} passages`);
    assert.equal(added, `Added "${TITLE}" — indexed ${document.chunk_count} passages. Nyela can now use it.`);
    assert.deepEqual({ ...document, id: undefined, chunk_count: undefined }, {
      id: undefined, subject: 'Mathematics', class_level: 'JSS1', source_type: 'textbook', chunk_count: undefined,
    });
    const [{ stored }] = sql(home, `SELECT COUNT(*) AS stored FROM curriculum_fts WHERE document_id = '${document.id}'`);
    assert.equal(stored, document.chunk_count);

    // The newest document heads the list, with its passages; the counts grew by one document and its passages.
    const firstRow = await window.waitFor(`const row = document.querySelector('section:last-of-type li');
      return row && row.innerText.includes(${JSON.stringify(TITLE)}) && row.innerText;`, { what: 'the new row' });
    assert.match(firstRow, new RegExp(`${document.chunk_count} passages`));
    assert.equal(await shown('[data-testid="library-counts"]'),
      `${before.docs + 1} docs · ${before.passages + document.chunk_count} passages`);
    assert.equal(await window.execute(`return document.querySelector('textarea[aria-label="Document text"]').value;`), '');

    await saveScreenshot(window, 'window-library');
  });

  it('reads the text of a Word file chosen in the web view', async () => {
    await window.type(await window.find('input[type="file"][accept=".txt,.md,.doc,.docx"]'), WORD_FILE);
    const text = await window.waitFor(`return document.querySelector('textarea[aria-label="Document text"]').value;`,
      { what: 'the Word text' });
    assert.match(text, /^Fractions for JSS1\n\nA fraction names a part of a whole\./);
    assert.equal(await window.execute(`return document.querySelector('input[aria-label="Document title"]').value;`), 'fractions');
  });
});
