// The curriculum library, in browser mode and with a scripted bridge: reading files, adding,
// deleting, exporting and importing packs.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { callsOf, openAsTeacher, screenshot, startHarness, teacherBridge } from './harness.mjs';

const FIXTURES = join(import.meta.dirname, 'fixtures');
const DOCX = { name: 'Fractions.docx', mimeType: 'application/octet-stream', buffer: readFileSync(join(FIXTURES, 'fractions.docx')) };
const DOCX_TEXT =
  'Fractions for JSS1\n\nA fraction names a part of a whole. In 3/4, the numerator 3 counts the parts taken and the ' +
  'denominator 4 counts the equal parts of the whole.\n\nEquivalent fractions name the same amount: 1/2 = 2/4 = 4/8.';
const textFile = (name, text) => ({ name, mimeType: 'text/plain', buffer: Buffer.from(text) });

const SUBJECTS = [
  { id: 'agric-jss1', name: 'Agricultural Science', icon: null, class_level: 'JSS1', description: null },
  { id: 'maths-jss1', name: 'Mathematics', icon: null, class_level: 'JSS1', description: null },
  { id: 'maths-jss2', name: 'Mathematics', icon: null, class_level: 'JSS2', description: null },
];
const DOCUMENTS = [
  { id: 'doc-2', title: 'WAEC Maths 2019', subject: 'Mathematics', class_level: 'SS3', source_type: 'past_questions', chunk_count: 5, created_at: '2026-02-01T10:00:00+00:00' },
  { id: 'doc-1', title: 'Tutor answers', subject: null, class_level: null, source_type: 'tutor_qa', chunk_count: 1, created_at: '2026-01-01T10:00:00+00:00' },
];
const LOADED = {
  list_curriculum_documents: { resolve: DOCUMENTS },
  curriculum_stats: { resolve: { documents: 2, chunks: 6 } },
  get_subjects: { resolve: SUBJECTS },
};
const LOAD_NAMES = ['list_curriculum_documents', 'curriculum_stats', 'get_subjects'];
const PACK = JSON.stringify({ orvane_pack_version: 1, name: 'NERDC update', version: '2026-01', documents: [], lessons: [] });

let harness;
before(async () => {
  harness = await startHarness();
});
after(async () => {
  await harness?.close();
});

async function library(bridge) {
  const opened = await harness.newPage(bridge ? { bridge: teacherBridge(bridge) } : {});
  await openAsTeacher(opened.page, harness.url, '/curriculum-library');
  await opened.page.getByRole('heading', { name: 'Curriculum Library', level: 1 }).waitFor();
  return opened;
}

const messages = (page) => page.locator('[role=status], [role=alert]').allTextContents();
const documentInput = (page) => page.locator('input[type=file][accept=".txt,.md,.doc,.docx"]');
const packInput = (page) => page.locator('input[type=file][accept=".json"]');

describe('the curriculum library in browser mode', () => {
  it('is empty, reads a .docx into the form, and cannot add without the desktop shell', async () => {
    const { page, problems } = await harness.newPage();
    await openAsTeacher(page, harness.url, '/dashboard');
    // The header's menu leads here.
    await page.getByRole('button', { name: 'Account' }).click();
    await page.getByRole('menuitem', { name: 'Curriculum Library' }).click();
    await page.waitForURL('**/curriculum-library');
    await page.getByText("Nothing here yet. Add a textbook or curriculum document above to ground Nyela's teaching.").waitFor();
    assert.equal(await page.getByTestId('library-counts').textContent(), '0 docs · 0 passages');
    assert.equal(await page.getByRole('heading', { name: /^In the Library/ }).textContent(), 'In the Library ');
    // The sample subjects, one per name, first in order chosen.
    assert.equal(await page.getByRole('button', { name: 'Subject' }).textContent(), 'Basic Science');

    await documentInput(page).setInputFiles(DOCX);
    await page.getByText(`${DOCX_TEXT.length} characters ready`).waitFor();
    assert.equal(await page.getByLabel('Document text').inputValue(), DOCX_TEXT);
    assert.equal(await page.getByLabel('Document title').inputValue(), 'Fractions');
    await screenshot(page, 'library-browser-docx');

    await page.getByRole('button', { name: 'Add to Library' }).click();
    assert.deepEqual(await messages(page), ['Failed to add document to the library.']);
    assert.equal(await page.getByLabel('Document text').inputValue(), DOCX_TEXT);
    await page.getByRole('button', { name: 'Export pack' }).click();
    assert.deepEqual(await messages(page), ['Could not export the curriculum pack.']);
    await packInput(page).setInputFiles(textFile('pack.json', PACK));
    await page.getByRole('alertdialog').getByRole('button', { name: 'Add' }).click();
    await page.getByText('Could not import the pack — is it a valid Orvane curriculum pack?').waitFor();
    assert.deepEqual(problems, []);
  });

  it('refuses files it cannot read, with the content left as it was', async () => {
    const { page } = await library();
    await documentInput(page).setInputFiles(textFile('Notes.TXT', '  Week 1: place value\n'));
    await page.getByText('19 characters ready').waitFor();
    const cases = [
      [textFile('scan.pdf', '%PDF-1.4'), 'Unsupported file type. Please use .docx, .doc, .txt, or .md.'],
      [textFile('README', 'plain words'), 'Unsupported file type. Please use .docx, .doc, .txt, or .md.'],
      [textFile('blank.md', ' \n\t\n '), 'The file appears to be empty or could not be read.'],
      [textFile('old-format.doc', '\xd0\xcf\x11\xe0 not a zip'), 'Failed to read file. Please try again.'],
    ];
    for (const [file, sentence] of cases) {
      await documentInput(page).setInputFiles(file);
      await page.getByRole('alert').getByText(sentence).waitFor();
      assert.equal(await page.getByLabel('Document text').inputValue(), 'Week 1: place value', file.name);
    }
    assert.equal(await page.getByLabel('Document title').inputValue(), 'Notes');

    // A second file stacks under a line of three hyphens; the same file can be chosen again.
    await documentInput(page).setInputFiles(textFile('more.md', 'Ordering numbers'));
    await page.getByText('42 characters ready').waitFor();
    await documentInput(page).setInputFiles(textFile('more.md', 'Ordering numbers'));
    await page.getByText('65 characters ready').waitFor();
    assert.equal(
      await page.getByLabel('Document text').inputValue(),
      'Week 1: place value\n\n---\n\nOrdering numbers\n\n---\n\nOrdering numbers',
    );
    assert.deepEqual(await messages(page), []);
  });
});

describe('the curriculum library with the desktop shell', () => {
  it('lists the documents with their chips and counts, and preselects the first subject', async () => {
    const { page, calls, problems } = await library(LOADED);
    await page.getByText('WAEC Maths 2019').waitFor();
    assert.equal(await page.getByTestId('library-counts').textContent(), '2 docs · 6 passages');
    assert.equal(await page.getByRole('heading', { name: /^In the Library/ }).textContent(), 'In the Library (2)');
    const rows = await page.locator('section').last().locator('li').allInnerTexts();
    assert.deepEqual(rows.map((r) => r.split('\n').filter(Boolean)), [
      ['WAEC Maths 2019', 'Mathematics', 'SS3', 'Past Questions', '5 passages'],
      ['Tutor answers', 'tutor_qa', '1 passages'],
    ]);
    assert.equal(await page.getByRole('button', { name: 'Subject' }).textContent(), 'Agricultural Science');
    await page.getByRole('button', { name: 'Subject' }).click();
    assert.deepEqual(await page.getByRole('option').allTextContents(), ['Agricultural Science', 'Mathematics']);
    assert.deepEqual(callsOf(await calls(), ...LOAD_NAMES), [
      ['list_curriculum_documents', {}],
      ['curriculum_stats', {}],
      ['get_subjects', { classLevel: null }],
    ]);
    await page.keyboard.press('Escape');
    await page.mouse.click(5, 5);
    await screenshot(page, 'library-documents');
    assert.deepEqual(problems, []);
  });

  it('adds the trimmed title and content, reports the passages and reloads', async () => {
    const { page, calls } = await library({ ...LOADED, ingest_curriculum_text: { resolve: { document_id: 'doc-3', chunks: 3 } } });
    await page.getByText('WAEC Maths 2019').waitFor();

    // Title first, then content, and nothing is sent.
    await page.getByLabel('Document title').fill('   ');
    await page.getByRole('button', { name: 'Add to Library' }).click();
    assert.deepEqual(await messages(page), ['Please give the document a title.']);
    await page.getByLabel('Document title').fill('  JSS1 Maths Scheme ');
    await page.getByLabel('Document text').fill(' \n ');
    await page.getByRole('button', { name: 'Add to Library' }).click();
    assert.deepEqual(await messages(page), ['Please upload a file or paste some text to add to the library.']);
    assert.deepEqual(callsOf(await calls(), 'ingest_curriculum_text'), []);

    await page.getByRole('button', { name: 'Subject' }).click();
    await page.getByRole('option', { name: 'Mathematics' }).click();
    await page.getByRole('button', { name: 'Source type' }).click();
    await page.getByRole('option', { name: 'Curriculum / Syllabus' }).click();
    const scheme = 'Week 1: Whole numbers\n\nWeek 2: Fractions';
    await page.getByLabel('Document text').fill(`\n ${scheme} \n`);
    await page.getByText(`${scheme.length} characters ready`).waitFor();
    await page.getByRole('button', { name: 'Add to Library' }).click();
    await page.getByText('Added "JSS1 Maths Scheme" — indexed 3 passages. Nyela can now use it.').waitFor();
    const sent = callsOf(await calls(), 'ingest_curriculum_text', ...LOAD_NAMES);
    assert.deepEqual(sent.slice(3), [
      ['ingest_curriculum_text', {
        title: 'JSS1 Maths Scheme',
        subject: 'Mathematics',
        classLevel: 'JSS1',
        sourceType: 'curriculum',
        content: scheme,
      }],
      ['list_curriculum_documents', {}],
      ['curriculum_stats', {}],
      ['get_subjects', { classLevel: null }],
    ]);
    assert.equal(await page.getByLabel('Document title').inputValue(), '');
    assert.equal(await page.getByLabel('Document text').inputValue(), '');
    assert.equal(await page.getByRole('button', { name: 'Subject' }).textContent(), 'Mathematics');
    await screenshot(page, 'library-added');
  });

  // Laying the whole text out in the text area froze the page for seconds: the area is only ever given
  // the start of it, read-only. The time from the file chosen to the count on screen is reported beside
  // its aim of 200 ms, not judged, since it depends on the machine.
  it('reads and counts a 2 MB .txt upload, shows only its start, and adds all of it (time reported)', async (t) => {
    const { page, calls } = await library({ ...LOADED, ingest_curriculum_text: { resolve: { document_id: 'doc-9', chunks: 900 } } });
    let text = '';
    for (let i = 1; text.length < 2 * 1024 * 1024; i += 1) {
      text += `Line ${i}: Nigeria has thirty-six states and the Federal Capital Territory; Abuja is the capital.\n`;
    }
    text = text.slice(0, 2 * 1024 * 1024);
    const file = textFile('big-textbook.txt', text);
    const ready = `${text.trim().length.toLocaleString('en-US')} characters ready`;
    // The longest text any text area is given, however briefly.
    await page.evaluate(() => {
      window.__longestInArea = 0;
      for (const key of ['value', 'defaultValue']) {
        const own = Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, key);
        Object.defineProperty(HTMLTextAreaElement.prototype, key, {
          ...own,
          set(value) {
            window.__longestInArea = Math.max(window.__longestInArea, String(value).length);
            own.set.call(this, value);
          },
        });
      }
    });
    const area = page.getByLabel('Document text');
    const times = [];
    for (let i = 0; i < 3; i += 1) {
      // From the file chosen to the count on screen, timed in the page.
      await page.evaluate((wanted) => {
        window.__uploadTime = new Promise((resolve) => {
          let start;
          document.addEventListener('change', () => (start = performance.now()), { capture: true, once: true });
          const observer = new MutationObserver(() => {
            if (start !== undefined && document.querySelector('main').innerText.includes(wanted)) {
              observer.disconnect();
              // The count is on screen once the frame that shows it has been drawn.
              requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - start)));
            }
          });
          observer.observe(document.body, { childList: true, subtree: true, characterData: true });
        });
      }, ready);
      await documentInput(page).setInputFiles(file);
      times.push(await page.evaluate(() => window.__uploadTime));
      await page.getByText('Too long to edit here: the start is shown, and all of it will be added.').waitFor();
      assert.equal(await area.inputValue(), `${text.slice(0, 10_000)}…`);
      assert.equal(await area.isEditable(), false);
      await page.getByRole('button', { name: 'Add to Library' }).click();
      await page.getByText('indexed 900 passages').waitFor();
    }
    assert.equal(await page.evaluate(() => window.__longestInArea), 10_001);
    const sent = await page.evaluate(() => window.__calls.filter((c) => c.name === 'ingest_curriculum_text').map((c) => c.args.content.length));
    assert.deepEqual(sent, Array(3).fill(text.trim().length));
    t.diagnostic(`2 MB .txt read and counted, ms: ${times.map((v) => v.toFixed(0)).join(' ')}; best ${Math.min(...times).toFixed(0)} (aim 200)`);
  });

  it('shows a failed add unchanged and keeps the form', async () => {
    const failure = 'Document is empty after parsing — nothing to ingest.';
    const { page } = await library({ ...LOADED, ingest_curriculum_text: { reject: failure } });
    await page.getByLabel('Document title').fill('Scheme');
    await page.getByLabel('Document text').fill('---');
    await page.getByRole('button', { name: 'Add to Library' }).click();
    await page.getByRole('alert').getByText(failure).waitFor();
    assert.equal(await page.getByLabel('Document title').inputValue(), 'Scheme');
    assert.equal(await page.getByLabel('Document text').inputValue(), '---');
  });

  it('asks before deleting; Cancel sends nothing, OK deletes and reloads', async () => {
    const { page, calls } = await library({ ...LOADED, delete_curriculum_document: { resolve: null } });
    const remove = page.getByRole('listitem').filter({ hasText: 'WAEC Maths 2019' }).getByRole('button', { name: 'Remove from library' });
    const asked = [];
    page.once('dialog', (dialog) => asked.push(dialog.message()) && dialog.dismiss());
    await remove.click();
    page.once('dialog', (dialog) => asked.push(dialog.message()) && dialog.accept());
    await remove.click();
    await page.waitForFunction(() => window.__calls.filter((c) => c.name === 'list_curriculum_documents').length === 2);
    assert.deepEqual(asked, Array(2).fill('Remove "WAEC Maths 2019" from the library? Nyela will no longer use it.'));
    assert.deepEqual(callsOf(await calls(), 'delete_curriculum_document'), [['delete_curriculum_document', { documentId: 'doc-2' }]]);
  });

  it('exports under today\'s UTC date and shows the path', async () => {
    const path = '/home/teacher/.local/share/com.kelvaro.orvane/packs/Orvane_Curriculum_Pack-2026-03-01.json';
    const { page, calls } = await library({ ...LOADED, export_curriculum_pack: { resolve: path } });
    await page.getByRole('button', { name: 'Export pack' }).click();
    await page.getByText(`Pack exported to: ${path}`).waitFor();
    const today = new Date().toISOString().slice(0, 10);
    assert.deepEqual(callsOf(await calls(), 'export_curriculum_pack'), [
      ['export_curriculum_pack', { name: 'Orvane Curriculum Pack', version: today }],
    ]);
  });

  it('imports a pack only after Replace or Add; Cancel sends nothing', async () => {
    const { page, calls } = await library({
      ...LOADED,
      import_curriculum_pack: { lookup: { arg: 'replace', values: {
        false: { documents: 1, chunks: 3, lessons: 0, replaced: false },
        true: { documents: 2, chunks: 9, lessons: 1, replaced: true },
      } } },
    });
    const choice = page.getByRole('alertdialog');

    await packInput(page).setInputFiles(textFile('update.json', PACK));
    await choice.getByText('Replace the existing curriculum with this pack?').waitFor();
    assert.equal(await page.getByRole('button', { name: 'Import pack' }).isDisabled(), true);
    await screenshot(page, 'library-import-choice');
    await choice.getByRole('button', { name: 'Cancel' }).click();
    await choice.waitFor({ state: 'detached' });
    assert.deepEqual(callsOf(await calls(), 'import_curriculum_pack'), []);
    assert.deepEqual(await messages(page), []);
    assert.equal(await page.getByRole('button', { name: 'Import pack' }).isEnabled(), true);

    await packInput(page).setInputFiles(textFile('update.json', PACK));
    await choice.getByRole('button', { name: 'Add', exact: true }).click();
    await page.getByText('Imported 1 document (3 passages).').waitFor();

    await packInput(page).setInputFiles(textFile('update.json', PACK));
    await choice.getByRole('button', { name: 'Replace' }).click();
    await page.getByText('Imported 2 documents (9 passages), replacing the old curriculum.').waitFor();

    // Escape is Cancel too.
    await packInput(page).setInputFiles(textFile('update.json', PACK));
    await choice.waitFor();
    await page.keyboard.press('Escape');
    await choice.waitFor({ state: 'detached' });

    assert.deepEqual(callsOf(await calls(), 'import_curriculum_pack'), [
      ['import_curriculum_pack', { packJson: PACK, replace: false }],
      ['import_curriculum_pack', { packJson: PACK, replace: true }],
    ]);
    // Each import reloads the library.
    assert.equal(callsOf(await calls(), 'list_curriculum_documents').length, 3);
  });

  it('shows why a file that is not a pack was refused', async () => {
    const failure = 'Not a valid Orvane curriculum pack: expected an object at line 1, column 1';
    const { page } = await library({ ...LOADED, import_curriculum_pack: { reject: failure } });
    await packInput(page).setInputFiles(textFile('notes.json', '[1, 2, 3]'));
    await page.getByRole('alertdialog').getByRole('button', { name: 'Add', exact: true }).click();
    await page.getByRole('alert').getByText(failure).waitFor();
  });
});
